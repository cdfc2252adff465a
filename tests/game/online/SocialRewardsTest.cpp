/*
 * Checks what the player earns by sharing the game and inviting friends, and what the pages opened
 * for it carry. A test sets session values and the browser's answer, presses a button or starts
 * the share directly, and where the answer matters lets frames pass until it has been handled. It
 * then reads the outcome from the static values in Modules, from the stored entries and from the
 * list of opened pages. Session values outlive a click, so the tests that loop over cases set them
 * again at the start of each case.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/ui/Text.h"
#include "engine/web/WebClient.h"
#include "game/online/MessageInviteFB.h"
#include "game/online/MessageShareFB.h"
#include "game/persistence/SaveLoadData.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "tests/support/FakeGraphService.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;
using test::FakeGraphService;

// The main page with its share and invitation offers, and a social network whose browser answers the
// share and invitation pages as `service.answers` say.
class SocialRewardsTest : public test::GameStateFixture {
  protected:
    SocialRewardsTest() {
        // The launch comes first and gives the session its fresh-install values: the player owns
        // character "001" but not yet the reward character "002".
        Launch();
        world.AddSystem(std::make_unique<WebClient>(5s));
        auto network = std::make_unique<SocialNetwork>(service.NetworkSettings());
        network->SetBrowser(service.Browser());
        world.AddSystem(std::move(network));

        GameObject* camera = world.CreateObject("MainCamera");
        camera->tag = "MainCamera";
        page = camera->AddComponent<PageMainGame>();
        share = Offer<MessageShareFB>("ShareFBBox");
        invite = Offer<MessageInviteFB>("InviteFBBox");
        // Both boxes are linked before the frame below runs, so the page has them from its first
        // frame on.
        page->shareFBBox = &share->gameObject();
        page->inviteFBBox = &invite->gameObject();
        world.Frame(1.0 / 60);
    }

    // Builds an offer box with the three labels that T must have as fields. The box is left
    // inactive, so a test can tell from activeSelf() whether the page has opened it.
    template <class T>
    T* Offer(const std::string& name) {
        GameObject* box = world.CreateObject(name);
        auto* offer = box->AddComponent<T>();
        offer->textTitle = world.CreateObject("Title", box)->AddComponent<Text>();
        offer->textNote = world.CreateObject("Note", box)->AddComponent<Text>();
        offer->textButton = world.CreateObject("Button", box)->AddComponent<Text>();
        box->SetActive(false);
        return offer;
    }

    // Frames until the browser's answer has come back and been handled.
    void Settle() {
        // Sixty steps make 1.2 seconds of game time and at least 120 ms of real time. The loop
        // does not look for the answer, so it runs in full even when the answer comes early.
        for (int i = 0; i < 60; ++i) {
            world.Frame(0.02);
            std::this_thread::sleep_for(2ms);
        }
    }

    bool HasRewardCharacter() const { return Modules::CheckReceivedFB(); }
    // A protected read gives an empty text when the entry and its scrambled twin disagree, so a
    // match shows that both were written.
    std::string SavedHeroes() { return SaveLoadData::LoadData("SaveHeroUnlock", true); }

    FakeGraphService service;
    PageMainGame* page = nullptr;
    MessageShareFB* share = nullptr;
    MessageInviteFB* invite = nullptr;
};

TEST_F(SocialRewardsTest, ShareUnlocksTheRewardCharacterWhateverTheOutcome) {
    // A cancelled dialog and a published post must end the same way, because the reward does not
    // depend on the answer.
    for (const char* answer : {"error_code=4201&error_message=User+canceled", "post_id=1001_5"}) {
        // Locks the reward again in memory and in the store; otherwise the second answer would
        // find "002" already owned and prove nothing.
        Modules::listHeroUnlock = {"001"};
        Modules::SaveListHeroUnlock();
        service.SetAnswer("/dialog/feed", answer);
        Modules::ClickShareFB();
        Settle();
        EXPECT_EQ(Modules::listHeroUnlock, (TextList{"001", "002"})) << answer;
        EXPECT_EQ(SavedHeroes(), "001;002") << answer;
    }
    // Owned already: a share adds nothing more.
    Modules::ClickShareFB();
    Settle();
    EXPECT_EQ(Modules::listHeroUnlock, (TextList{"001", "002"}));
}

TEST_F(SocialRewardsTest, TheShareCarriesTheGamesLinkAndThePlayersScore) {
    Modules::linkChange = "https://vantrek.example/go";
    Modules::linkIconGame = "https://vantrek.example/icon.png";
    Modules::totalScore = 1234;
    Modules::ClickShareFB();
    // No frame has run since the click, so the page has to be opened within the call itself.
    ASSERT_EQ(service.opened.size(), 1u);
    const std::string& sharePage = service.opened[0];
    EXPECT_EQ(FakeGraphService::QueryField(sharePage, "link"), "https://vantrek.example/go?index=0");
    EXPECT_EQ(FakeGraphService::QueryField(sharePage, "name"), "Plovix");
    EXPECT_EQ(FakeGraphService::QueryField(sharePage, "picture"), "https://vantrek.example/icon.png");
    const std::string description = FakeGraphService::QueryField(sharePage, "description");
    EXPECT_NE(description.find(". "), std::string::npos) << description;
    // The spaces on both sides make sure that the score stands as a number of its own, without
    // decimals.
    EXPECT_NE(description.find(" 1234 "), std::string::npos) << description;
}

TEST_F(SocialRewardsTest, TheShareButtonOffersTheRewardUntilItIsOwnedThenSharesAtOnce) {
    // "002" is still locked here, so the first click must show the offer and open no page.
    page->ButtonShareFacebook();
    EXPECT_TRUE(share->gameObject().activeSelf());
    EXPECT_FALSE(share->textNote->text.empty());
    EXPECT_TRUE(service.opened.empty());

    Modules::listHeroUnlock = {"001", "002"};
    // Closed by hand, so that a box found open after the next click could only have been opened by
    // that click.
    share->gameObject().SetActive(false);
    page->ButtonShareFacebook();
    EXPECT_FALSE(share->gameObject().activeSelf());
    ASSERT_EQ(service.opened.size(), 1u);
    EXPECT_NE(service.opened[0].find("/dialog/feed?"), std::string::npos);
}

TEST_F(SocialRewardsTest, InvitationsPayPerFriendUpToTheDaysAllowance) {
    struct Case {
        const char* name;
        int allowance;
        int friends;
        int paid;
    };
    // A friend is worth 300 coins. Three friends pay 3 * 300 = 900; twenty would make 6000 and are
    // cut to the 1000 that the allowance still holds.
    const Case cases[] = {
        {"three friends", 5000, 3, 900},
        {"more than the allowance", 1000, 20, 1000},
        {"cancelled", 5000, 0, 0},
    };
    for (const Case& c : cases) {
        Modules::totalCoin = 100;
        Modules::coinMaxInvite = c.allowance;
        Modules::SaveCoin();
        Modules::SaveCheckInviteFB();
        std::string answer = c.friends ? "request=77" : "error_code=4201";
        // Adds one field per friend, to[0]=5000, to[1]=5001 and so on, with the brackets
        // percent-encoded. For 0 friends nothing is added and the error answer stands alone.
        for (int i = 0; i < c.friends; ++i)
            answer += "&to%5B" + std::to_string(i) + "%5D=" + std::to_string(5000 + i);
        service.SetAnswer("/dialog/apprequests", answer);
        page->ButtonInviteFacebook();
        ASSERT_TRUE(invite->gameObject().activeSelf()) << c.name;
        invite->ButtonInviteClick();
        Settle();
        EXPECT_EQ(Modules::totalCoin, 100 + c.paid) << c.name;
        // What is paid comes off the allowance: 5000 - 900 leaves 4100 in the first case.
        EXPECT_EQ(Modules::coinMaxInvite, c.allowance - c.paid) << c.name;
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), std::to_string(100 + c.paid)) << c.name;
        EXPECT_EQ(SaveLoadData::LoadData("SaveCheckInviteFB", true), std::to_string(c.allowance - c.paid))
            << c.name;
        // Opened pages pile up over the cases, so the last one belongs to this case. The recipient
        // limit stays at 100 even when the allowance covers far fewer friends.
        EXPECT_EQ(FakeGraphService::QueryField(service.opened.back(), "max_recipients"), "100") << c.name;
        // Closed again, so that the check for an open box in the next case tests that case's own
        // click.
        invite->gameObject().SetActive(false);
    }
}

TEST_F(SocialRewardsTest, WithTheAllowanceSpentTheInviteButtonSendsAtOnceAndPaysNothing) {
    // The two friends in the answer would earn 600 coins, but with an allowance of 0 the payment
    // is cut to nothing.
    Modules::coinMaxInvite = 0;
    Modules::totalCoin = 100;
    service.SetAnswer("/dialog/apprequests", "request=77&to%5B0%5D=5000&to%5B1%5D=5001");
    page->ButtonInviteFacebook();
    Settle();
    EXPECT_FALSE(invite->gameObject().activeSelf());
    ASSERT_EQ(service.opened.size(), 1u);
    EXPECT_NE(service.opened[0].find("/dialog/apprequests?"), std::string::npos);
    EXPECT_EQ(Modules::totalCoin, 100);
    EXPECT_EQ(Modules::coinMaxInvite, 0);
}

}  // namespace
}  // namespace vantrek
