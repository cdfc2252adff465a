/*
 * Plays whole sessions in the simulator from scripted JSON commands and compares the answers with
 * what the player should see. Every test builds one Script: Do adds a plain step, Ask adds a step
 * whose answer is kept under a label, and Run is called once after the last step. The labelled
 * answers are read after Run, so an expectation can compare values taken at different moments of
 * the same session. TapToPlay is the shared way from the menu into a run, and Get and Active build
 * the two commonest questions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "tests/support/SimScript.h"

namespace vantrek {
namespace {

using Script = test::SimScript;

// The path is pasted into the JSON as it is, without escaping, so it must hold no quotes or
// backslashes. Get("Modules.stepGuide") gives {"op":"get","path":"Modules.stepGuide"}.
std::string Get(const std::string& path) {
    return R"({"op":"get","path":")" + path + R"("})";
}

// Takes the path of an object in the scene, such as /Canvas/Menu, where Get takes the path of a
// value. The path is pasted in unescaped here too.
std::string Active(const std::string& path) {
    return R"({"op":"active","path":")" + path + R"("})";
}

// An object path, then the component after the #. Tests append a dot and a field name, and wrap
// this pointer in std::string first, because two character pointers cannot be joined with +.
constexpr const char* kHero = "/ContainMainGame/Hero001(Clone)#HeroController";

// Taps to play and waits for the intro to end.
Script& TapToPlay(Script& s) {
    // The tap area belongs to the menu, so the script must have brought the game there first.
    // Waiting for the state instead of a fixed time keeps later steps from landing in the intro.
    // The same script comes back, so callers can go on chaining.
    return s.Do(R"({"op":"click","path":"/Canvas/Menu/TapArea"})")
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})");
}

// The real game from its loading screen, driven by the simulator as a player would: taps on the real
// buttons, pointer moves on the real input area.
TEST(SessionScenario, ASwipeMovesTheCharacterOnTheFramePastTheMinimumLength) {
    // The default sensitivity gives 48 reference pixels; the simulator's screen is 480 x 800. The
    // tutorial's first step asks for a swipe to the left.
    Script s;
    s.Do(R"({"op":"boot"})");
    // The touch starts at x 240. Moving to 192 covers exactly 48 pixels and to 191 covers 49, so
    // the two questions sit on either side of the limit. The move to 20 belongs to the same touch,
    // as the release comes after it.
    TapToPlay(s)
        .Do(R"({"op":"press","x":240,"y":300})")
        .Do(R"({"op":"move","x":192,"y":300})")
        .Ask("at the minimum", Get(std::string(kHero) + ".numberLaneNew"))
        .Do(R"({"op":"move","x":191,"y":300})")
        .Ask("one pixel past", Get(std::string(kHero) + ".numberLaneNew"))
        .Do(R"({"op":"move","x":20,"y":300})")
        .Do(R"({"op":"release"})")
        .Ask("one move per touch", Get(std::string(kHero) + ".numberLaneNew"))
        .Ask("tutorial", Get("Modules.stepGuide"));
    s.Run();
    // A swipe of exactly the minimum length does not count yet; the lane changes from 0 to -1 one
    // pixel later.
    EXPECT_EQ(s.Value("at the minimum"), 0);
    EXPECT_EQ(s.Value("one pixel past"), -1);
    EXPECT_EQ(s.Value("one move per touch"), -1);
    EXPECT_EQ(s.Value("tutorial"), 1) << "the swipe to the left was the tutorial's first step";
}

TEST(SessionScenario, BootTutorialFirstRunCrashBonusGameOverAndBackToTheMenuTwice) {
    Script s;
    s.Do(R"({"op":"boot"})")
        .Ask("menu character", R"({"op":"children","path":"/ContainMainGame"})")
        .Ask("coins before", Get("Modules.totalCoin"))
        .Ask("best before", Get("Modules.totalScore"));
    // The coins, best score and menu objects are asked for above, before this tap, because the
    // later sums and comparisons need the values from before the first run.
    TapToPlay(s).Ask("tutorial shown", Active("/Canvas/Play/GameGuide"));
    // The tutorial: left, right, jump, roll, the hoverboard, then the head start the player owns.
    const std::pair<const char*, const char*> tutorial[] = {
        {"left", "0.5"}, {"right", "0.5"}, {"up", "1.2"}, {"down", "1"}};
    // The time after each swipe lets one move play out before the next is asked for. The wait is
    // kept as text because it goes into the command as a bare number: "up" gives a swipe and then
    // {"op":"run","seconds":1.2}.
    for (const auto& [dir, wait] : tutorial)
        s.Do(std::string(R"({"op":"swipe","dir":")") + dir + R"("})")
            .Do(std::string(R"({"op":"run","seconds":)") + wait + "}");
    // Four swipes and this double tap make five finished steps, hence the 5 expected for the head
    // start step. The click on the head start then ends the tutorial.
    s.Do(R"({"op":"doubletap"})")
        .Do(R"({"op":"run","seconds":1})")
        .Ask("head start step", Get("Modules.stepGuide"))
        .Do(R"({"op":"click","path":"/Canvas/Play/ContainButtonBuy/headStart"})")
        .Ask("tutorial done", Get("Modules.gameGuide"))
        // Then the character runs on without the player until something stops it.
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"over","timeout":120})")
        .Ask("score", Get("Modules.scorePlayer"))
        .Do(R"({"op":"until","path":"/Canvas/SaveMe#MessageSaveMe.mesShow","equals":true,"timeout":5})")
        .Ask("coins of the run", Get("Modules.coinPlayer"))
        .Ask("offer", Active("/Canvas/SaveMe"))
        .Do(R"({"op":"run","seconds":3.5})")
        .Ask("offer after 3 s", Active("/Canvas/SaveMe"))
        .Ask("bonus box", Active("/Canvas/BonusFirst"))
        .Ask("coins with the bonus", Get("Modules.totalCoin"))
        .Do(R"({"op":"run","seconds":0.5})")
        .Do(R"({"op":"click","path":"/Canvas/BonusFirst/Box/ButtonOkay"})")
        .Do(R"({"op":"run","seconds":0.5})")
        .Ask("state after", Get("Modules.statusGame"))
        .Ask("menu after", Active("/Canvas/Menu"))
        .Ask("coins banked", Get("Modules.totalCoin"))
        .Ask("best", Get("Modules.totalScore"))
        .Ask("menu scene after", R"({"op":"children","path":"/ContainMainGame"})");
    // The second run: no tutorial, no bonus; when the offer runs out the game is over.
    TapToPlay(s)
        .Ask("second tutorial", Active("/Canvas/Play/GameGuide"))
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"over","timeout":120})")
        .Do(R"({"op":"until","path":"/Canvas/SaveMe#MessageSaveMe.mesShow","equals":true,"timeout":5})")
        .Ask("second coins of the run", Get("Modules.coinPlayer"))
        .Do(R"({"op":"run","seconds":4})")
        .Ask("second bonus box", Active("/Canvas/BonusFirst"))
        .Ask("second state", Get("Modules.statusGame"))
        .Ask("second coins banked", Get("Modules.totalCoin"));
    // Both runs belong to one script, so the second starts from the coins and the finished
    // tutorial that the first left behind.
    s.Run();

    // The names are compared as a list, so their order counts as well.
    EXPECT_EQ(s.Value("menu character"), (Json{"Hero001(Clone)", "Chaser(Clone)"}));
    EXPECT_EQ(s.Value("tutorial shown"), true);
    EXPECT_EQ(s.Value("head start step"), 5);
    // "NO" means that no tutorial is wanted any more, so the second run must not show it.
    EXPECT_EQ(s.Value("tutorial done"), "NO");
    EXPECT_GT(s.Value("score").get<float>(), 0);
    EXPECT_EQ(s.Value("offer"), true);
    EXPECT_EQ(s.Value("offer after 3 s"), false);
    EXPECT_EQ(s.Value("bonus box"), true);
    const int before = s.Value("coins before").get<int>();
    const int run = s.Value("coins of the run").get<int>();
    // The coins of the run are not in the total yet at this point. Starting from 0 with 12 coins
    // collected, the total reads 5000 here and 5012 once the game is back at the menu.
    EXPECT_EQ(s.Value("coins with the bonus"), before + 5000) << "the bonus is paid when the box opens";
    EXPECT_EQ(s.Value("state after"), "menu") << "no result page in this scene: back to the menu";
    EXPECT_EQ(s.Value("menu after"), true);
    EXPECT_EQ(s.Value("coins banked"), before + 5000 + run);
    // A run below the old best must leave it standing, hence the larger of the two.
    EXPECT_EQ(s.Value("best"), std::max(s.Value("best before").get<float>(), s.Value("score").get<float>()));
    EXPECT_EQ(s.Value("menu scene after"), s.Value("menu character")) << "one character, one chaser";
    EXPECT_EQ(s.Value("second tutorial"), false);
    EXPECT_EQ(s.Value("second bonus box"), false);
    EXPECT_EQ(s.Value("second state"), "menu");
    // The bonus enters the sum once although two runs were played: from 0, with runs of 12 and 20
    // coins, the total is 5032.
    EXPECT_EQ(s.Value("second coins banked"),
              before + 5000 + run + s.Value("second coins of the run").get<int>());
}

TEST(SessionScenario, MenuToRunToPauseToHomeAndTheBackKeyByState) {
    Script s;
    // The same key opens the settings and then closes them. The half second lets the box finish
    // closing before it is asked about.
    s.Do(R"({"op":"boot"})")
        .Do(R"({"op":"key","code":27})")
        .Ask("settings open", Active("/Canvas/Setting"))
        .Do(R"({"op":"key","code":27})")
        .Do(R"({"op":"run","seconds":0.5})")
        .Ask("settings closed", Active("/Canvas/Setting"));
    // Two equal runs of half a second are asked for under the pause box. Their answers carry the
    // game time, so a clock that still ran would give two different times.
    TapToPlay(s)
        .Do(R"({"op":"key","code":27})")
        .Ask("paused", Active("/Canvas/PauseBox"))
        .Ask("clock", R"({"op":"run","seconds":0.5})")
        .Ask("clock later", R"({"op":"run","seconds":0.5})")
        .Do(R"({"op":"click","path":"/Canvas/PauseBox/Box/ButtonHome"})")
        .Ask("state", Get("Modules.statusGame"))
        .Ask("menu", Active("/Canvas/Menu"));
    s.Run();
    EXPECT_EQ(s.Value("settings open"), true);  // the back key opens the settings in the menu
    EXPECT_EQ(s.Value("settings closed"), false);
    EXPECT_EQ(s.Value("paused"), true);  // during a run it pauses
    EXPECT_EQ(s["clock"]["time"], s["clock later"]["time"]) << "the game clock stands still";
    EXPECT_EQ(s.Value("state"), "menu");  // home: back at the menu
    EXPECT_EQ(s.Value("menu"), true);
}

}  // namespace
}  // namespace vantrek
