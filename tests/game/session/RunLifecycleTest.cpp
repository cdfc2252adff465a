/*
 * Plays through the end of a run: the paid continue, the bonus for the first run, the choice of
 * the next page, the interstitial counter and what is still there after a relaunch. The tests set
 * the static fields of Modules, call its methods and read the same fields back. Those fields are
 * shared state, so the fixture launches and resets the game before each test body.
 * ContinueOfferTest adds the offer box on top and moves its countdown by stepping frames of the
 * world.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/session/MessageBonusFirst.h"
#include "game/session/MessageSaveMe.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// The run's end and the paid continue on a session with no scene around it: the parts on scene
// objects are skipped, so what is left is the session's own rule.
class RunLifecycleTest : public test::GameStateFixture {
  protected:
    RunLifecycleTest() {
        Launch();
        Modules::ResetGame();
    }

    // A new launch on the same store, as after quitting the game.
    void Relaunch() {
        world.Frame(1.0 / 60);
        Launch();
    }
};

TEST_F(RunLifecycleTest, ContinuesCostOneTwoFourKeysAndAreRefusedUnchangedWhenTooFewAreLeft) {
    Modules::totalKey = 10;
    // Starting from 10 keys: 10 - 1 = 9, 9 - 2 = 7, 7 - 4 = 3.
    const int keysAfter[] = {9, 7, 3};
    for (int keys : keysAfter) {
        // A paid continue sets the status back to play, so the run has to be over again before the
        // next one.
        Modules::statusGame = StatusGame::over;
        ASSERT_TRUE(Modules::HandleReborn());
        EXPECT_EQ(Modules::totalKey, keys);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
    }
    Modules::statusGame = StatusGame::over;
    EXPECT_FALSE(Modules::HandleReborn());  // the fourth costs 8
    EXPECT_EQ(Modules::totalKey, 3);
    // Counts the continues paid for; the refused one does not raise it, so the price stays at 8.
    EXPECT_EQ(Modules::timeSaveMe, 3);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    Modules::ResetGame();
    EXPECT_EQ(Modules::CostReborn(), 1);  // a new run starts again at one key
}

TEST_F(RunLifecycleTest, TheFirstRunThatEndsPaysTheBonusOnceAndLaterRunsGoStraightToTheGameOver) {
    Modules::totalCoin = 100;
    Modules::EndRun();
    // 100 coins plus the bonus of 5000. The bonus also unlocks skis "002" and sets bonusFirst to
    // 1, which keeps the second EndRun from paying again.
    EXPECT_EQ(Modules::totalCoin, 5100);
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::listSkisUnlock, (TextList{"001", "002"}));
    Modules::EndRun();
    EXPECT_EQ(Modules::totalCoin, 5100);
    Relaunch();
    EXPECT_EQ(Modules::totalCoin, 5100);
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::listSkisUnlock, (TextList{"001", "002"}));
}

TEST_F(RunLifecycleTest, WhichPageFollowsTheRun) {
    struct Case {
        const char* name;
        float score;
        int boxes;
        const char* page;
    };
    // The best score is 100 in each case. A new best wins over a box: the first case has both and
    // still opens HighScore.
    const Case cases[] = {
        {"a new best, with a box", 150, 1, "HighScore"},
        {"equal to the best is not a new best", 100, 0, "Achievement"},
        {"a box and no new best", 50, 1, "OpenBox"},
        {"neither", 50, 0, "Achievement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* main = world.CreateObject("ContainMainGame");
        GameObject* pages[] = {world.CreateObject("HighScore"), world.CreateObject("OpenBox"),
                               world.CreateObject("Achievement")};
        Modules::containMainGame = main;
        Modules::containHighScore = pages[0];
        Modules::containOpenBox = pages[1];
        Modules::containAchievement = pages[2];
        // All pages start hidden, so one that is active afterwards was opened by HandleGameOver.
        for (GameObject* page : pages)
            page->SetActive(false);
        Modules::totalScore = 100;
        Modules::scorePlayer = c.score;
        Modules::totalMysteryBox = c.boxes;
        Modules::HandleGameOver();
        EXPECT_FALSE(main->activeSelf());
        // The page in the table is matched by object name, so these texts must equal the names
        // given to CreateObject above.
        for (GameObject* page : pages)
            EXPECT_EQ(page->activeSelf(), page->name == c.page) << page->name;
        // The best only rises: a score of 150 replaces 100, a score of 50 leaves it.
        EXPECT_EQ(Modules::totalScore, std::max(100.0f, c.score));
        for (GameObject* object : {main, pages[0], pages[1], pages[2]})
            world.Destroy(object);
        world.Frame(1.0 / 60);
    }
}

TEST_F(RunLifecycleTest, AnInterstitialIsAskedForOnEverySecondCallOfLongRuns) {
    // The counter goes to 1 on the first call and back to 0 on the second, the one that asks for
    // the interstitial.
    const int counters[] = {1, 0, 1, 0};
    for (int expected : counters) {
        Modules::secondsPlayedSinceInterstitial += 120;
        Modules::CheckShowAds();
        EXPECT_EQ(Modules::runTimeShowInterstitial, expected);
    }
}

TEST_F(RunLifecycleTest, WhatARunPickedUpIsKeptAcrossARelaunch) {
    // Marks the first-run bonus as already paid; otherwise EndRun would add 5000 coins and the sum
    // below would be wrong.
    Modules::bonusFirst = 1;
    Modules::coinPlayer = 40;
    Modules::totalKey += 2;
    Modules::totalSkis += 1;
    Modules::totalHeadStart += 1;
    Modules::totalScoreBooster += 1;
    // Taken before EndRun, which adds the run's 40 coins to the total; the other four counts were
    // raised directly and must come back unchanged.
    const int keys = Modules::totalKey, skis = Modules::totalSkis, heads = Modules::totalHeadStart,
              boosters = Modules::totalScoreBooster, coins = Modules::totalCoin + 40;
    Modules::EndRun();
    Relaunch();
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(Modules::totalSkis, skis);
    EXPECT_EQ(Modules::totalHeadStart, heads);
    EXPECT_EQ(Modules::totalScoreBooster, boosters);
    EXPECT_EQ(Modules::totalCoin, coins);
}

// The continue offer on a box of its own.
class ContinueOfferTest : public RunLifecycleTest {
  protected:
    // Runs after the base constructor has launched and reset the game. With the bonus marked as
    // paid, a declined offer leads straight to the game over.
    ContinueOfferTest() {
        Modules::bonusFirst = 1;
        Modules::statusGame = StatusGame::over;
        box = world.CreateObject("SaveMe");
        offer = box->AddComponent<MessageSaveMe>();
        offer->StartShowMessage();
    }
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number loses
        // none: 2.9 seconds is 174 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            world.Frame(1.0 / 60);
    }
    GameObject* box = nullptr;
    MessageSaveMe* offer = nullptr;
};

TEST_F(ContinueOfferTest, RunsOutAfterThreeSecondsAndEndsTheRunAndALaterTapIsIgnored) {
    Modules::totalKey = 5;
    RunFor(2.9);
    EXPECT_TRUE(box->activeSelf());
    // 12 more frames make 186, or 3.1 seconds, just past the limit of three.
    RunFor(0.2);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(Modules::showScorePlay);  // the game over ran
    // Five keys would cover the price of one, so the tap is ignored because the offer has run out
    // and not for lack of keys.
    offer->ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, 5);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(ContinueOfferTest, ATapBesideTheClosingBoxAfterAPaidContinueDoesNotEndTheResumedRun) {
    Modules::totalKey = 5;
    offer->ButtonSaveMeClick();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // On an open offer this tap declines it and ends the run; after the payment it must change
    // nothing.
    offer->PanelOutsideClick();
    EXPECT_FALSE(Modules::showScorePlay);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

}  // namespace
}  // namespace vantrek
