#include <gtest/gtest.h>

#include "engine/services/HouseAds.h"
#include "engine/ui/Button.h"
#include "game/ads/ADSController.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "tests/support/RealGame.h"

namespace vantrek::test {
namespace {

// The real main scene with a player who owns no keys: runs are crashed by swerving until the continue
// offer opens, and its continue button then opens the not-enough-keys box.
class ContinueByVideo : public RealGame {
  protected:
    ContinueByVideo() {
        Modules::gameGuide = "NO";
        Modules::bonusFirst = 1;
        Modules::totalKey = 0;
    }

    void PlayUntilTheOffer() {
        for (int frame = 0; frame < 60 * 120 && !Shown("/Canvas/SaveMe"); ++frame) {
            world.Frame(kFrame);
            if (Modules::statusGame == StatusGame::play && frame % 45 == 0) {
                Component* hero = Modules::mainCharacter->GetComponent("HeroController");
                ASSERT_NE(hero, nullptr);
                hero->CallMethod(frame / 45 % 2 == 0 ? "MoveLeft" : "MoveRight", {false});
            }
        }
        ASSERT_TRUE(Shown("/Canvas/SaveMe")) << "the runner crashed";
        Run(0.3);
        Call("/Canvas/SaveMe", "MessageSaveMe", "ButtonSaveMeClick");
        ASSERT_TRUE(Shown("/Canvas/NotEnoughKeys"));
    }

    void CloseTheAd() {
        GameObject* screen = HouseAdNetwork::Current()->screen();
        ASSERT_NE(screen, nullptr);
        Modules::GetChildGameObject(screen, "Close")->GetComponent<Button>()->onClick.Invoke();
        Run(0.1);
    }
};

TEST_F(ContinueByVideo, ApplyWithTooFewKeysKeepsTheRunAndAWatchedVideoPaysExactlyOneContinue) {
    PageMainGame* page = PageMainGame::OnMainCamera();
    ASSERT_NE(page, nullptr);
    page->ClickPlayGame(true);
    PlayUntilTheOffer();

    Call("/Canvas/NotEnoughKeys", "MessageBuyKeys", "ButtonApply");
    EXPECT_TRUE(Shown("/Canvas/NotEnoughKeys")) << "Apply without the keys asks again";
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_FALSE(Modules::showScorePlay) << "the run did not end";

    Call("/Canvas/NotEnoughKeys", "MessageBuyKeys", "ButtonViewAdsClick");
    Run(4);
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "nothing is paid before the video has run";
    Run(2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Shown("/Canvas/NotEnoughKeys"));
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_EQ(Modules::totalKey, 0);
    CloseTheAd();

    // The next crash: a second "rewarded" from the network, without a new request, pays nothing.
    PlayUntilTheOffer();
    ADSController::Instance->HandleRewardBasedVideoRewarded();
    Run(0.5);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_TRUE(Shown("/Canvas/NotEnoughKeys"));

    // A video closed before its end pays nothing either, and Cancel then ends the run.
    Call("/Canvas/NotEnoughKeys", "MessageBuyKeys", "ButtonViewAdsClick");
    Run(1);
    CloseTheAd();
    Run(6);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    Call("/Canvas/NotEnoughKeys", "MessageBuyKeys", "ButtonCancel");
    EXPECT_FALSE(Shown("/Canvas/NotEnoughKeys"));
    EXPECT_TRUE(Shown("/ContainAchievement") || Shown("/ContainHighScore") || Shown("/ContainOpenBox"))
        << "the run ended on its result page";
}

}  // namespace
}  // namespace vantrek::test
