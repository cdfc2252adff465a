#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/session/Modules.h"
#include "tests/game/multiplayer/RaceFixture.h"

namespace vantrek {
namespace {

// The game's own main scene, its player racing the peer through the menu's quick match.
class RaceInMainGame : public test::RelayWorld {
  protected:
    RaceInMainGame() {
        Modules::gameGuide = "NO";
        Modules::namePlayOnline = "Alice";
        world.LoadSceneNow("MainGame");
        Step();
    }

    bool Shown(const std::string& path) {
        GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }

    // A player's click on a button that shows.
    void Click(const std::string& path) {
        ASSERT_TRUE(Shown(path)) << path;
        world.Find(path)->GetComponent<Button>()->onClick.Invoke();
        Step();
    }
};

// A race won in its first second used to hide the top of the menu and leave a lone "OKAY" button that
// stayed into the next runs.
TEST_F(RaceInMainGame, ARaceWonInItsFirstSecondEndsWithItsResultAndACleanMenu) {
    Click("/Canvas/Menu/Buttons/ButtonOnline");
    RunSeconds(0.5);
    Click("/Canvas/OnlineChoice/Box/ButtonQuickMatch");
    JoinedByQuickMatch();
    PeerStartsTheRace();
    ASSERT_TRUE(RunUntil([&] { return Modules::statusGame == StatusGame::play; }, std::chrono::seconds(10)));
    RunSeconds(0.3);
    // The opponent leaves at once: this player wins.
    ASSERT_TRUE(peer.client->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return Shown("/Canvas/ResultOnline/ButtonOkay"); }, std::chrono::seconds(20)));
    EXPECT_EQ(Modules::totalWin, 1);

    Click("/Canvas/ResultOnline/ButtonOkay");
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Shown("/Canvas/ResultOnline"));
    for (const char* top : {"/Canvas/Menu/Skis", "/Canvas/Menu/Keys", "/Canvas/Menu/ButtonSetting"})
        EXPECT_TRUE(Shown(top)) << top;

    // The next run is a normal one, with its own display and nothing of the race.
    Click("/Canvas/Menu/TapArea");
    ASSERT_TRUE(RunUntil([&] { return Modules::statusGame == StatusGame::play; }, std::chrono::seconds(10)));
    RunSeconds(1);
    for (const char* shown :
         {"/Canvas/Play/CoinPanel", "/Canvas/Play/ScorePanel", "/Canvas/Play/ButtonPause"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("/Canvas/ResultOnline/ButtonOkay"));
    EXPECT_FALSE(Shown("/Canvas/Play/ViewEnemy"));
}

}  // namespace
}  // namespace vantrek
