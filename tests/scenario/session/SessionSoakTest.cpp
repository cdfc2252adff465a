#include <gtest/gtest.h>

#include <iostream>

#include "engine/core/Time.h"
#include "engine/services/HouseAds.h"
#include "game/demo/Autopilot.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "tests/support/RealGame.h"
#include "tests/support/WorldObjects.h"

namespace vantrek::test {
namespace {

// The whole game, played by the autopilot with a finger and driven around the run by the handlers its
// buttons call.
class SessionSoak : public RealGame {
  protected:
    SessionSoak() {
        pilot = world.CreateObject("Autopilot")->AddComponent<Autopilot>();
        // The tutorial is played by the scenario test; here every session is a plain run.
        Modules::gameGuide = "NO";
    }

    void SwerveCharacter(const std::string& move) {
        GameObject* character = Modules::mainCharacter.Get();
        ASSERT_NE(character, nullptr);
        Component* hero = character->GetComponent("HeroController");
        ASSERT_NE(hero, nullptr);
        hero->CallMethod(move, {false});
    }

    size_t PopUps(const std::string& anchor) {
        GameObject* object = world.Find(anchor);
        return object ? object->childCount() : 0;
    }

    Autopilot* pilot = nullptr;
};

// Thirty sessions: tap to play, the autopilot runs, a pause and its resume, a continue for keys when
// there are keys, the game over, its result pages and the way back to the menu; every fifth session changes
// the language and a setting first. The autopilot lets go after a while, so that every run ends soon. Each
// menu return holds as many objects as the first, and each run banks its coins exactly once.
TEST_F(SessionSoak, ThirtySessionsComeBackToTheSameMenuAndBankEachRunOnce) {
    constexpr int kSessions = 30;
    PageMainGame* page = PageMainGame::OnMainCamera();
    ASSERT_NE(page, nullptr);
    // The language list and the interstitial's screen are built the first time they open (the first
    // session, and the first game over after three minutes of play) and kept: the menu returns count
    // from the second session on, and again from the session that first showed an interstitial.
    size_t menuObjects = 0;
    bool adShown = false, countAgain = false;
    int continues = 0;
    // A player with a few keys saved up, so that the continue is not left to the keys a run happens on.
    Modules::totalKey = 3;
    for (int session = 0; session < kSessions; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        if (session % 5 == 0) {
            Call("/MainCamera", "PageMainGame", "ButtonSettingClick");
            Call("/Canvas/Setting", "MessageSetting", "ButtonVolumeBGClick");
            Call("/Canvas/Setting", "MessageSetting", "ButtonLanguageClick");
            Call("/Canvas/LanguageList", "MessageListLanguage", "ChangeLanguage", {session % 11});
            Run(0.3);
            Call("/Canvas/LanguageList", "MessageListLanguage", "CloseListLanguage");
            Call("/Canvas/Setting", "MessageSetting", "ButtonCloseMessage");
            Run(0.5);
        }
        const int coinsBefore = Modules::totalCoin;
        const int bonusBefore = Modules::bonusFirst;
        page->ClickPlayGame(true);
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i)
            world.Frame(kFrame);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        pilot->on = true;
        int coinsOfRun = 0;
        bool paused = false, continued = false;
        int carelessFrames = 0;
        double played = 0;
        // Until the run is over and the game is back at the menu (or a minute of game time).
        for (int frame = 0; frame < 60 * 90; ++frame) {
            world.Frame(kFrame);
            if (Modules::statusGame == StatusGame::menu) break;
            coinsOfRun = Modules::coinPlayer;
            if (!adShown && HouseAdNetwork::Current()->screen()) adShown = countAgain = true;
            if (Modules::statusGame == StatusGame::play) played += Time::deltaTime();
            if (!paused && played > 4) {
                paused = true;
                page->ButtonPauseGameClick();
                const double clock = world.clock().time;
                Run(0.5);
                EXPECT_EQ(world.clock().time, clock) << "the game clock stands still under the pause box";
                Call("/Canvas/PauseBox", "MessagePauseGame", "ButtonCloseClick");
            }
            if (played > 10) pilot->on = false;
            // Let go, the runner would run on for a long while down a clear lane: a careless player
            // swerves from side to side until something stops the run.
            if (!pilot->on && Modules::statusGame == StatusGame::play && ++carelessFrames % 45 == 0)
                SwerveCharacter(carelessFrames / 45 % 2 == 0 ? "MoveLeft" : "MoveRight");
            const bool offered = Shown("/Canvas/SaveMe");
            if (offered && !continued && Modules::totalKey >= Modules::CostReborn() &&
                Modules::timeSaveMe == 0) {
                Run(0.5);
                continued = true;
                ++continues;
                Call("/Canvas/SaveMe", "MessageSaveMe", "ButtonSaveMeClick");
                played = 6;
                pilot->on = true;
            }
            if (Shown("/Canvas/BonusFirst") && Time::timeScale() != 0) {
                Run(0.5);
                Call("/Canvas/BonusFirst", "MessageBonusFirst", "ButtonCloseBox");
            }
            // Boxes picked up on the way would open on a page of their own (tested with that page),
            // whose rewards this count of coins does not follow.
            if (Modules::statusGame == StatusGame::over) Modules::totalMysteryBox = 0;
            // The result pages: a new best goes on to the leaderboard, and the leaderboard home.
            if (Shown("/ContainHighScore")) {
                Run(0.5);
                Call("/ContainHighScore/MainCamera", "PageHighScore", "TapToContinue");
            }
            if (Shown("/ContainAchievement")) {
                Run(0.5);
                Call("/ContainAchievement/MainCamera", "PageAchievement", "ButtonGoHomeClick");
            }
        }
        ASSERT_EQ(Modules::statusGame, StatusGame::menu) << "the run came back to the menu";
        Run(0.1);
        // The counters' "+n" pop-ups come and go every 2 s in the menu; the count is taken between them.
        for (int i = 0;
             i < 60 && (PopUps("/Canvas/Menu/Skis/AddPoint") || PopUps("/Canvas/Menu/Keys/AddPoint")); ++i)
            world.Frame(kFrame);
        if (session == 1 || countAgain) menuObjects = CountWorldObjects(world);
        countAgain = false;
        if (session >= 1) {
            EXPECT_EQ(CountWorldObjects(world), menuObjects);
        }
        const int bonus = bonusBefore == 0 && Modules::bonusFirst == 1 ? 5000 : 0;
        EXPECT_EQ(Modules::totalCoin, coinsBefore + coinsOfRun + bonus);
    }
    std::cout << kSessions << " sessions, " << continues << " continues for keys\n";
    EXPECT_GT(continues, 0);
}

}  // namespace
}  // namespace vantrek::test
