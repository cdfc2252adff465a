/*
 * Tests sign-in, sharing, invitations and Graph requests against a fake service. The network opens
 * a page through the fake browser, which records its address and comes back to the redirect
 * address with the answer set for that page; an empty answer leaves the page open. Results arrive
 * through callbacks while frames run, so the helpers keep the world running until a callback
 * fires. Tests then compare the result with the pages and requests the service recorded.
 */
#include "engine/services/SocialNetwork.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/web/WebClient.h"
#include "tests/support/FakeGraphService.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;
using test::FakeGraphService;

class SocialNetworkTest : public ::testing::Test {
  protected:
    // The network's pointer is taken before the world becomes its owner. The default answer is a
    // code the service accepts, so a test that needs another outcome sets its own answer before
    // opening the page.
    SocialNetworkTest() {
        world.AddSystem(std::make_unique<WebClient>(5s));
        auto added = std::make_unique<SocialNetwork>(service.NetworkSettings());
        network = added.get();
        network->SetBrowser(service.Browser());
        world.AddSystem(std::move(added));
        service.SetAnswer("/dialog/oauth", std::string("code=") + FakeGraphService::code);
    }

    // Runs frames until `done` holds or a generous deadline passes.
    template <class Done>
    void RunUntil(Done done, double frameSeconds = 0.02) {
        // The deadline is in real time, however much time each frame claims to last. Running out
        // of it is not reported here, so callers have to check their condition again afterwards.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            world.Frame(frameSeconds);
            std::this_thread::sleep_for(2ms);
        }
    }

    // The callback writes to a local variable, which stays valid while the frames run. A missing
    // answer is noted with EXPECT, because ASSERT cannot be used in a function that returns a
    // value, and the fallback result spares the caller an empty optional.
    SocialNetwork::LoginResult LogIn() {
        std::optional<SocialNetwork::LoginResult> result;
        network->LogIn({"user_friends", "public_profile"},
                       [&](const SocialNetwork::LoginResult& r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        EXPECT_TRUE(result.has_value());
        return result.value_or(SocialNetwork::LoginResult{"no answer"});
    }

    // The caller passes in how to open the dialog and hands the callback on, so shares and
    // invitations use the same waiting code.
    SocialNetwork::DialogResult Dialog(const std::function<void(SocialNetwork::DialogCallback)>& open) {
        std::optional<SocialNetwork::DialogResult> result;
        open([&](const SocialNetwork::DialogResult& r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        EXPECT_TRUE(result.has_value());
        return result.value_or(SocialNetwork::DialogResult{"no answer"});
    }

    FakeGraphService service;
    World world;
    SocialNetwork* network = nullptr;
};

TEST(SignInProofTest, TheChallengeIsTheUnpaddedBase64UrlOfTheVerifiersSha256) {
    // Worked out independently (Python's hashlib and base64).
    EXPECT_EQ(LoopbackRedirect::CodeChallenge("vantrek-verifier"),
              "Re-M06mfbMfuDp4_OQ56FLN9q-rtFS6XOfn81NeYLQc");
    // The 64 characters must come from the set that needs no escaping in a query.
    const std::string token = LoopbackRedirect::RandomToken(64);
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~"),
              std::string::npos);
    EXPECT_NE(token, LoopbackRedirect::RandomToken(64));
}

TEST_F(SocialNetworkTest, SignInThroughTheBrowserYieldsTheUserAndATokenThatOnlyTravelsInTheHeader) {
    const SocialNetwork::LoginResult result = LogIn();
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(network->IsLoggedIn());
    EXPECT_EQ(network->userId(), "1001");

    ASSERT_EQ(service.opened.size(), 1u);
    const std::string& page = service.opened[0];
    EXPECT_EQ(page.substr(0, page.find('?')), service.NetworkSettings().dialogBase + "/dialog/oauth");
    EXPECT_EQ(FakeGraphService::QueryField(page, "client_id"), FakeGraphService::appId);
    // The permissions are joined by commas in the order they were requested.
    EXPECT_EQ(FakeGraphService::QueryField(page, "scope"), "user_friends,public_profile");
    EXPECT_EQ(FakeGraphService::QueryField(page, "code_challenge_method"), "S256");
    // Finding the text at position 0 means the address starts with it. The port is left out
    // because it is not fixed.
    EXPECT_EQ(FakeGraphService::QueryField(page, "redirect_uri").rfind("http://127.0.0.1:", 0), 0u);

    std::optional<SocialNetwork::GraphResult> me;
    network->API("/me?fields=first_name", SocialNetwork::Method::get, [&](const auto& r) { me = r; });
    RunUntil([&] { return me.has_value(); });
    ASSERT_TRUE(me && me->json);
    EXPECT_EQ((*me->json)["first_name"], "Anna");

    // The request above succeeded, and without a token the service refuses it, so the token did
    // travel. It must appear in no address and no body, and the log is searched as well.
    for (const auto& request : service.requests()) {
        EXPECT_EQ(request.target.find(FakeGraphService::accessToken), std::string::npos) << request.target;
        EXPECT_EQ(request.body.find(FakeGraphService::accessToken), std::string::npos);
    }
    EXPECT_EQ(Log::Tail(500).find(FakeGraphService::accessToken), std::string::npos);
}

TEST_F(SocialNetworkTest, SignInsThatDoNotCompleteLeaveNobodySignedIn) {
    struct Case {
        const char* name;
        std::string answer;
        bool cancelled;
    };
    // Only the user's own refusal counts as cancelled. The refused code comes back through the
    // redirect like a good one and fails when it is exchanged for a token.
    const Case cases[] = {
        {"declined", "error=access_denied&error_reason=user_denied", true},
        {"service error", "error=server_error&error_description=try+later", false},
        {"a code the service refuses", "code=forged", false},
        {"no code at all", "nothing=here", false},
    };
    for (const Case& c : cases) {
        service.SetAnswer("/dialog/oauth", c.answer);
        const SocialNetwork::LoginResult result = LogIn();
        EXPECT_NE(result.error, "") << c.name;
        EXPECT_EQ(result.cancelled, c.cancelled) << c.name;
        EXPECT_FALSE(network->IsLoggedIn()) << c.name;
    }
}

TEST_F(SocialNetworkTest, ACodeWithoutTheVerifierOfThisSignInIsWorthNothing) {
    // Another program that learnt the code exchanges it with a verifier of its own.
    LogIn();
    // The client id, the code and the redirect address are those of the real sign-in. Only the
    // verifier differs, so the refusal has to come from it.
    WebForm query;
    query.AddField("client_id", FakeGraphService::appId);
    query.AddField("code", FakeGraphService::code);
    query.AddField("code_verifier", LoopbackRedirect::RandomToken(64));
    query.AddField("redirect_uri", FakeGraphService::QueryField(service.opened[0], "redirect_uri"));
    WebClient thief(5s);
    auto stolen = thief.Get(service.NetworkSettings().graphBase + "/oauth/access_token?" + query.Encode());
    // This client belongs to no world, so no frame drives it and the test has to poll it.
    while (!stolen->isDone())
        thief.Poll();
    EXPECT_EQ(stolen->error(), "HTTP 400");
}

TEST_F(SocialNetworkTest, OnlyTheRedirectCarryingThisSignInsStateCounts) {
    // Keeps the browser from answering, so that the test can play the redirect itself.
    service.SetAnswer("/dialog/oauth", "");
    std::optional<SocialNetwork::LoginResult> result;
    network->LogIn({"email"}, [&](const SocialNetwork::LoginResult& r) { result = r; });
    // Read straight after LogIn, before any frame: the page has been opened by the time the call
    // returns.
    const std::string redirect = FakeGraphService::QueryField(service.opened.back(), "redirect_uri");
    const std::string state = FakeGraphService::QueryField(service.opened.back(), "state");

    WebClient intruder(5s);
    auto forged = intruder.Get(redirect + "?code=" + FakeGraphService::code + "&state=guessed");
    // Both ends need driving: frames for the network that receives the redirect, polling for the
    // client that sends it.
    RunUntil([&] {
        intruder.Poll();
        return forged->isDone();
    });
    EXPECT_EQ(forged->error(), "HTTP 400");
    // The wrong state is turned away without ending the sign-in, so the genuine redirect can still
    // complete it.
    EXPECT_FALSE(result.has_value());

    auto genuine = intruder.Get(redirect + "?code=" + FakeGraphService::code + "&state=" + state);
    RunUntil([&] {
        intruder.Poll();
        return result.has_value();
    });
    EXPECT_EQ(genuine->error(), "");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, "");
    EXPECT_TRUE(network->IsLoggedIn());
}

TEST_F(SocialNetworkTest, ABrowserThatNeverComesBackEndsAfterItsTime) {
    service.SetAnswer("/dialog/oauth", "");
    // A second network with a short limit; the fixture's own stays idle in the same world.
    auto quick = std::make_unique<SocialNetwork>(service.NetworkSettings(0.5));
    SocialNetwork* impatient = quick.get();
    impatient->SetBrowser(service.Browser());
    world.AddSystem(std::move(quick));
    std::optional<SocialNetwork::LoginResult> result;
    impatient->LogIn({"email"}, [&](const SocialNetwork::LoginResult& r) { result = r; });
    RunUntil([&] { return result.has_value(); }, 0.1);
    ASSERT_TRUE(result.has_value());
    EXPECT_NE(result->error, "");
    // Running out of time is an error and not a cancellation, so a caller can tell the two apart.
    EXPECT_FALSE(result->cancelled);
}

TEST_F(SocialNetworkTest, AShareCarriesTheLinkAndTellsAPostFromACancel) {
    service.SetAnswer("/dialog/feed", "post_id=1001_77");
    // Used for both outcomes, so only the service's answer differs between the post and the
    // cancel.
    auto share = [&](SocialNetwork::DialogCallback done) {
        network->ShareLink("https://vantrek.example/play?index=0", "Plovix", "I scored 1200",
                           "https://x/icon.png", done);
    };
    SocialNetwork::DialogResult posted = Dialog(share);
    EXPECT_EQ(posted.error, "");
    EXPECT_FALSE(posted.cancelled);
    EXPECT_EQ(posted.postId, "1001_77");
    // Read before the second share, since adding another page may invalidate this reference.
    const std::string& page = service.opened.back();
    EXPECT_EQ(FakeGraphService::QueryField(page, "link"), "https://vantrek.example/play?index=0");
    EXPECT_EQ(FakeGraphService::QueryField(page, "name"), "Plovix");
    EXPECT_EQ(FakeGraphService::QueryField(page, "description"), "I scored 1200");
    EXPECT_EQ(FakeGraphService::QueryField(page, "picture"), "https://x/icon.png");

    service.SetAnswer("/dialog/feed", "error_code=4201&error_message=User+canceled");
    EXPECT_TRUE(Dialog(share).cancelled);
}

TEST_F(SocialNetworkTest, AnInvitationReportsItsRecipientsInOrder) {
    struct Case {
        const char* name;
        std::string answer;
        std::vector<std::string> to;
    };
    // The brackets of the indexed form arrive percent-encoded: to%5B0%5D=11 reads as to[0]=11.
    // Both spellings must yield the same kind of list, and an answer without recipients an empty
    // one.
    const Case cases[] = {
        {"indexed list", "request=9&to%5B0%5D=11&to%5B1%5D=22&to%5B2%5D=33", {"11", "22", "33"}},
        {"comma list", "request=9&to=11,22", {"11", "22"}},
        {"cancelled", "error_code=4201&error_message=User+canceled", {}},
        {"closed without a request", "", {}},
    };
    for (const Case& c : cases) {
        service.SetAnswer("/dialog/apprequests", c.answer.empty() ? "nothing=sent" : c.answer);
        const SocialNetwork::DialogResult result = Dialog([&](SocialNetwork::DialogCallback done) {
            network->AppRequest("Come play", "INVITE FRIENDS", 100, "", done);
        });
        EXPECT_EQ(result.to, c.to) << c.name;
    }
    EXPECT_EQ(FakeGraphService::QueryField(service.opened.back(), "max_recipients"), "100");
    EXPECT_EQ(FakeGraphService::QueryField(service.opened.back(), "message"), "Come play");
}

TEST_F(SocialNetworkTest, OpeningAnotherPageCancelsTheOneStillOpen) {
    service.SetAnswer("/dialog/oauth", "");
    std::optional<SocialNetwork::LoginResult> first;
    // The empty answer keeps this page open until the share below replaces it. Its callback still
    // has to fire, as cancelled, while the share goes on to its own result.
    network->LogIn({"email"}, [&](const SocialNetwork::LoginResult& r) { first = r; });
    service.SetAnswer("/dialog/feed", "post_id=5");
    const SocialNetwork::DialogResult share = Dialog(
        [&](SocialNetwork::DialogCallback done) { network->ShareLink("https://a", "t", "d", "", done); });
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->cancelled);
    EXPECT_EQ(share.postId, "5");
}

TEST_F(SocialNetworkTest, GraphErrorsCarryTheServicesMessage) {
    std::optional<SocialNetwork::GraphResult> result;
    // Nobody has signed in, so the request carries no token. The error joins the HTTP status with
    // the message from the service's reply.
    network->API("/me?fields=first_name", SocialNetwork::Method::get, [&](const auto& r) { result = r; });
    RunUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, "HTTP 400: an access token is required");
}

}  // namespace
}  // namespace vantrek
