/*
 * Drives FacebookController through sign-in, score posting, the friends read and reply parsing,
 * with a fake graph service at the other end and the frame loop run by hand. The fixture builds a
 * world with a web client, a social network that uses the fake browser, and a hidden list panel
 * for the controller. A fixture test sets up the service, calls the controller and runs frames
 * until a flag or value changes. Results are then read from the static fields of Modules, from the
 * controller's flags and lists, and from the requests the service recorded.
 */
#include "game/online/FacebookController.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/WebClient.h"
#include "game/persistence/SaveLoadData.h"
#include "game/session/Modules.h"
#include "tests/support/FakeGraphService.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;
using test::FakeGraphService;

// A game signed in to the fake social network, with the controller on its own object and the friend
// list template of the leaderboard page.
class FacebookFlowTest : public test::GameStateFixture {
  protected:
    FacebookFlowTest() {
        // The 5 s limit on a transfer is shorter than the 10 s that RunUntil waits, so a stalled
        // transfer can end while a test is still running frames.
        world.AddSystem(std::make_unique<WebClient>(5s));
        auto network = std::make_unique<SocialNetwork>(service.NetworkSettings());
        // The plain pointer is taken before the move, because `network` is empty once the world
        // owns the system.
        social = network.get();
        social->SetBrowser(service.Browser());
        world.AddSystem(std::move(network));
        // This answer lets the sign-in dialog succeed by handing back the code the fake service
        // knows. A test of a refused sign-in replaces it before calling FBlogin.
        service.SetAnswer("/dialog/oauth", std::string("code=") + FakeGraphService::code);
        // The names have two, four and one words, so that cutting them to the first name is tried
        // on each shape: "Maria de la Cruz" has to become "Maria", while "Chen" stays whole.
        service.SetFriends({{"2002", "Bo Lindqvist"}, {"3003", "Maria de la Cruz"}, {"4004", "Chen"}});

        // The panel is built by name: the tests find "Content", "Avatar", "Name", "Score" and
        // "Index" again in the filled panel, so a renamed object here breaks those lookups.
        GameObject* panel = world.CreateObject("PanelListFriend");
        GameObject* content = world.CreateObject("Content", panel);
        GameObject* item = world.CreateObject("Item", content);
        item->AddComponent<Image>();
        world.CreateObject("Avatar", item)->AddComponent<Image>();
        for (const char* label : {"Name", "Score", "Index"})
            world.CreateObject(label, item)->AddComponent<Text>();
        panel->SetActive(false);

        controller = world.CreateObject("FacebookController")->AddComponent<FacebookController>();
        controller->panelListFriend = panel;
    }

    // Runs frames until `done` holds or 10 s of real time have passed. It does not report giving
    // up, so the caller has to check the awaited state itself. Each frame adds 0.02 s of game time
    // but sleeps at least 2 ms, so one wait covers at most about 5000 frames, or 100 s of game
    // time.
    template <class Done>
    void RunUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            world.Frame(0.02);
            std::this_thread::sleep_for(2ms);
        }
    }

    // Frames for what is not expected to come.
    void RunFrames(int count) {
        // With a count of 100 this is 2 s of game time and at least 0.2 s of real time, which
        // gives an unwanted request or change the chance to show up.
        for (int i = 0; i < count; ++i) {
            world.Frame(0.02);
            std::this_thread::sleep_for(2ms);
        }
    }

    // Waits for both the name and the picture link to leave "Null". Signing in a second time needs
    // one of them set back to "Null" first, or the wait ends at once on the old values.
    void SignIn() {
        controller->FBlogin();
        RunUntil([&] { return Modules::fbName != "Null" && Modules::fbLinkAvatar != "Null"; });
    }

    // The sequence the leaderboard page and the opponent loader drive.
    void PostThenReadFriends(bool forOpponents) {
        // Both flags are cleared first, because a true left from an earlier round would end the
        // waits below before anything was answered. The friends are read only after the post wait,
        // so the reply can already hold the player's posted score.
        controller->isPostDone = false;
        controller->isGetDone = false;
        controller->getEnemy = forOpponents;
        controller->PostScore(true);
        RunUntil([&] { return controller->isPostDone; });
        controller->GetScores();
        RunUntil([&] { return controller->isGetDone; });
    }

    FakeGraphService service;
    // Both objects belong to the world; these pointers only give the tests access to them.
    SocialNetwork* social = nullptr;
    FacebookController* controller = nullptr;
};

// The bonus is 10000 coins: 250 become 10250, and the new total is saved. The "Yes" kept both in
// Modules and in the preferences marks it as paid, so the second sign-in below leaves the total at
// 10250.
TEST_F(FacebookFlowTest, TheFirstSignInPaysTheBonusOnceAndFillsThePlayer) {
    Modules::totalCoin = 250;
    SignIn();
    EXPECT_EQ(Modules::totalCoin, 10250);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "10250");
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(Prefs::GetString("SaveBonusFacebook"), "Yes");
    EXPECT_EQ(Modules::fbID, "1001");
    EXPECT_EQ(Modules::fbName, "Anna");
    EXPECT_EQ(Modules::fbLinkAvatar,
              service.NetworkSettings().graphBase + "/1001/picture?g&width=128&height=128");
    // The publish permission is asked for after the read permissions.
    ASSERT_EQ(service.opened.size(), 2u);
    EXPECT_NE(service.opened[1].find("scope=publish_actions"), std::string::npos);
    // The lower-left 128 x 128 of the 200 x 150 picture, pivot at that corner.
    ASSERT_TRUE(controller->myAvatar);
    EXPECT_EQ(controller->myAvatar->rect(), (Rect{0, 0, 128, 128}));
    EXPECT_EQ(controller->myAvatar->pivot(), (Vector2{0, 0}));

    // RunUntil checks its condition before the first frame, so the name has to go back to "Null"
    // here for the second SignIn to wait for a fresh answer.
    social->LogOut();
    Modules::fbName = "Null";
    SignIn();
    EXPECT_EQ(Modules::totalCoin, 10250);
    EXPECT_EQ(Modules::fbName, "Anna");
}

// The dialog hands back an error in place of a code. No flag announces this, so the test runs a
// fixed number of frames and then checks that no coins, bonus mark or player id were set.
TEST_F(FacebookFlowTest, AFailedSignInChangesNothing) {
    service.SetAnswer("/dialog/oauth", "error=access_denied");
    controller->FBlogin();
    RunFrames(100);
    EXPECT_FALSE(social->IsLoggedIn());
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::bonusFacebook, "No");
    EXPECT_EQ(Modules::fbID, "Null");
}

TEST_F(FacebookFlowTest, ThePostNeverLowersTheStoredScore) {
    struct Case {
        const char* name;
        // Empty means that the service holds no score for the player when the case starts.
        std::optional<int> stored;
        float best;
        int posted;
    };
    // The larger of the stored and the local best is sent: 8000 against 5000 posts 8000, and 8000
    // against 9000 posts 9000. The last case settles the rounding, since 4500.5 gives 4500 where
    // rounding halves up would give 4501.
    const Case cases[] = {
        {"stored above the best is posted again", 8000, 5000, 8000},
        {"a better best replaces it", 8000, 9000, 9000},
        {"nothing stored yet", std::nullopt, 5000, 5000},
        {"halves round to even", std::nullopt, 4500.5f, 4500},
    };
    SignIn();
    for (const Case& c : cases) {
        // The service is shared by the cases, so the 8000 of an earlier one has to go before a
        // case with nothing stored.
        service.ForgetScore("1001");
        if (c.stored) service.SetScore("1001", *c.stored);
        Modules::totalScore = c.best;
        // Recorded requests pile up over the cases. Counting them beforehand shows that each case
        // adds exactly one post, whose body is then the last in the list.
        const std::size_t posts = service.RequestsFor("/me/scores").size();
        controller->isPostDone = false;
        controller->PostScore(true);
        RunUntil([&] { return controller->isPostDone; });
        const auto sent = service.RequestsFor("/me/scores");
        ASSERT_EQ(sent.size(), posts + 1) << c.name;
        EXPECT_EQ(sent.back().body, "score=" + std::to_string(c.posted)) << c.name;
    }
}

// An opponent needs a score of at least the local best of 6000 and must not be the player. Bo with
// 9000 and Maria with 6000 qualify, Chen with 5999 misses by one, and Anna's 7000 is left out as
// the player's own row although she stays in the shown list. The "stale" name has to disappear, so
// the read replaces the old opponents.
TEST_F(FacebookFlowTest, FriendsShowByFirstNameAndThoseAtOrAboveTheBestBecomeOpponents) {
    Modules::countryEnemy = 0;
    Modules::totalScore = 6000;
    Modules::fbNameEnemy = {"stale"};
    SignIn();
    service.SetScore("1001", 7000);  // the player's own row, above their local best
    service.SetScore("2002", 9000);
    service.SetScore("3003", 6000);  // equal to the best
    service.SetScore("4004", 5999);
    PostThenReadFriends(true);

    ASSERT_EQ(controller->friendScores.size(), 4u);
    std::vector<std::string> shown;
    for (const FacebookScore& entry : controller->friendScores)
        shown.push_back(entry.firstName);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bo", "Anna", "Maria", "Chen"}));
    EXPECT_EQ(Modules::fbNameEnemy, (TextList{"Bo", "Maria"}));
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{9000, 6000}));
    const std::string graph = service.NetworkSettings().graphBase;
    EXPECT_EQ(Modules::fbAvatarEnemy, (TextList{graph + "/2002/picture?g&width=128&height=128",
                                                graph + "/3003/picture?g&width=128&height=128"}));
    // The read clears the request for opponents, so a later read needs the flag set again.
    EXPECT_FALSE(controller->getEnemy);

    // The panel: one row per entry, numbered, every second one striped, each with its picture.
    GameObject* content = Modules::GetChildGameObject(controller->panelGetInfo.Get(), "Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->children().size(), 4u);
    auto avatar = [&](std::size_t i) {
        return Modules::GetChildGameObject(content->children()[i], "Avatar")->GetComponent<Image>();
    };
    // The pictures may arrive after isGetDone is set, so they get a wait of their own. If it gives
    // up, the check in the loop below names the row without a picture.
    RunUntil(
        [&] { return avatar(0)->picture && avatar(1)->picture && avatar(2)->picture && avatar(3)->picture; });
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject* row = content->children()[i];
        auto label = [&](const char* name) {
            return Modules::GetChildGameObject(row, name)->GetComponent<Text>()->text;
        };
        EXPECT_EQ(label("Name"), shown[i]);
        EXPECT_EQ(label("Index"), std::to_string(i + 1));
        // Rows are counted from 0 here, so the striped ones are 1 and 3, which show the numbers 2
        // and 4.
        EXPECT_EQ(row->GetComponent<Image>()->color == Modules::colorListLine, i % 2 == 1) << i;
        EXPECT_TRUE(avatar(i)->picture) << i;
    }
    EXPECT_EQ(Modules::GetChildGameObject(content->children()[0], "Score")->GetComponent<Text>()->text,
              "9000");
}

// With countryEnemy at 1 the lists belong to the country opponents, so even Bo's 90000 must not
// enter them although opponents were asked for. The two friend scores are Bo's and the player's
// own, which exists only because of the post.
TEST_F(FacebookFlowTest, WithCountryOpponentsTheFriendsReadLeavesTheOpponentLists) {
    Modules::countryEnemy = 1;
    Modules::fbNameEnemy = {"Karim"};
    Modules::fbHighScore = {12000};
    SignIn();
    service.SetScore("2002", 90000);
    PostThenReadFriends(true);
    EXPECT_EQ(controller->friendScores.size(), 2u);
    EXPECT_EQ(Modules::fbNameEnemy, (TextList{"Karim"}));
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{12000}));
}

// Before posting, the stored score is read from the player's own path. When that read fails with
// 500 the larger score is unknown, and sending the local 100 could replace the stored 8000, so no
// post may go out.
TEST_F(FacebookFlowTest, AStoredScoreThatCannotBeReadIsNeverOverwritten) {
    SignIn();
    service.SetScore("1001", 8000);
    service.FailPath("/1001/scores", 500);
    Modules::totalScore = 100;
    PostThenReadFriends(false);
    EXPECT_TRUE(service.RequestsFor("/me/scores").empty());
    EXPECT_EQ(service.scores().at("1001"), 8000);
    // The friends read still follows, so the leaderboard does not wait for ever.
    EXPECT_TRUE(controller->isGetDone);
}

TEST_F(FacebookFlowTest, WithoutASignInNothingIsSent) {
    controller->PostScore(true);
    controller->GetScores();
    RunFrames(100);
    EXPECT_TRUE(service.requests().empty());
    EXPECT_FALSE(controller->isPostDone);
}

// A score written as text ("250") and an id written as a number (88) are both accepted. The row
// whose id is a path and the row without a user are dropped, as an id becomes part of a picture
// path. Replies that are no JSON, lack the data list or have another shape give an empty list.
TEST(FacebookRepliesTest, ScoreRepliesAreReadLeniently) {
    const auto scores = FacebookController::DeserializeScores(
        R"({"data":[{"score":300,"user":{"name":"Li Wei Chen","id":"77"}},)"
        R"({"score":"250","user":{"name":"Ola","id":88}},)"
        R"({"score":1,"user":{"name":"Evil","id":"../../me/photos"}},)"
        R"({"score":2}]})");
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].firstName, "Li");
    EXPECT_EQ(scores[0].score, 300);
    EXPECT_EQ(scores[1].userId, "88");
    EXPECT_EQ(scores[1].score, 250);
    for (const char* broken : {"", "not json", "{}", R"({"data":7})", "[1,2]"})
        EXPECT_TRUE(FacebookController::DeserializeScores(broken).empty()) << broken;
}

// The query part appears only when an option is given, and an option left out takes its whole
// field with it: no width but a height of 64 gives "&height=64" directly after "?g".
TEST(FacebookRepliesTest, PictureUrlsListTheOptionsGivenInTheirOrder) {
    EXPECT_EQ(FacebookController::GetPictureURL("42"), "/42/picture");
    EXPECT_EQ(FacebookController::GetPictureURL("42", 128, 128), "/42/picture?g&width=128&height=128");
    EXPECT_EQ(FacebookController::GetPictureURL("42", std::nullopt, 64, "square"),
              "/42/picture?g&height=64&type=square");
}

}  // namespace
}  // namespace vantrek
