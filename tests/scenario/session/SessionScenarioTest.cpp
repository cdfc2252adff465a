#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "tests/support/SimScript.h"

namespace vantrek {
namespace {

using Script = test::SimScript;
using test::Active;
using test::Get;
using test::TapToPlay;

// An object path, then the component after the #. Tests append a dot and a field name, and wrap
// this pointer in std::string first, because two character pointers cannot be joined with +.
constexpr const char* kHero = "/ContainMainGame/Hero001(Clone)#HeroController";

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

TEST(SessionScenario, TwoTapsAQuarterSecondApartOrMoreAreNoDoubleTapAtAnyFrameRate) {
    // A pair of taps on the input area, the second `frames` frames after the first; the first pair is
    // a frame short of a quarter second (or at it, where 0.25 s is no whole number of frames: at 30
    // per second 8 frames are 0.267 s), so it must not start the hoverboard; the second is one frame
    // shorter and does.
    struct Case {
        int fps;
        int tooLate, inTime;
    };
    const Case cases[] = {{30, 8, 7}, {60, 15, 14}, {120, 30, 29}, {144, 36, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        const auto pair = [](Script& s, int frames) -> Script& {
            return s.Do(R"({"op":"press","x":240,"y":300})")
                .Do(R"({"op":"release"})")
                .Do(R"({"op":"frames","n":)" + std::to_string(frames - 2) + "}")
                .Do(R"({"op":"press","x":240,"y":300})")
                .Do(R"({"op":"release"})");
        };
        Script s;
        s.Do(R"({"op":"boot"})").Do(R"({"op":"set","path":"Modules.gameGuide","value":"NO"})");
        TapToPlay(s)
            .Do(R"({"op":"set","path":"Modules.totalSkis","value":3})")
            .Do(R"({"op":"run","seconds":1})");
        pair(s, c.tooLate).Ask("too late", Get("Modules.useSkis")).Do(R"({"op":"run","seconds":0.5})");
        pair(s, c.inTime).Ask("in time", Get("Modules.useSkis"));
        s.Run({"--frame-dt", Json(1.0 / c.fps).dump()});
        EXPECT_EQ(s.Value("too late"), false);
        EXPECT_EQ(s.Value("in time"), true);
    }
}

TEST(SessionScenario, BootTutorialFirstRunCrashBonusGameOverAndBackToTheMenuTwice) {
    Script s;
    s.Do(R"({"op":"boot"})")
        .Ask("menu character", R"({"op":"children","path":"/ContainMainGame"})")
        .Ask("coins before", Get("Modules.totalCoin"))
        .Ask("best before", Get("Modules.totalScore"));
    TapToPlay(s).Ask("tutorial shown", Active("/Canvas/Play/GameGuide"));
    // The tutorial: left, right, jump, roll, the hoverboard, then the head start the player owns.
    const std::pair<const char*, const char*> tutorial[] = {
        {"left", "0.5"}, {"right", "0.5"}, {"up", "1.2"}, {"down", "1"}};
    for (const auto& [dir, wait] : tutorial)
        s.Do(std::string(R"({"op":"swipe","dir":")") + dir + R"("})")
            .Do(std::string(R"({"op":"run","seconds":)") + wait + "}");
    s.Do(R"({"op":"doubletap"})")
        .Do(R"({"op":"run","seconds":1})")
        .Ask("head start step", Get("Modules.stepGuide"))
        .Do(R"({"op":"click","path":"/Canvas/Play/ContainButtonBuy/headStart"})")
        .Ask("tutorial done", Get("Modules.gameGuide"))
        // Then the character runs on without the player until something stops it.
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"over","timeout":120})")
        // Mystery boxes picked up on the way would open on their own page first (tested with it).
        .Do(R"({"op":"set","path":"Modules.totalMysteryBox","value":0})")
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
        // A new best shows its page; a tap goes on to the leaderboard, whose back key goes home.
        .Ask("state after", Get("Modules.statusGame"))
        .Ask("best page", Active("/ContainHighScore"))
        .Do(R"({"op":"click","path":"/ContainHighScore/Canvas/Background"})")
        .Do(R"({"op":"run","seconds":0.5})")
        .Ask("leaderboard", Active("/ContainAchievement"))
        .Do(R"({"op":"key","code":27})")
        .Do(R"({"op":"run","seconds":0.5})")
        .Ask("state at home", Get("Modules.statusGame"))
        .Ask("menu after", Active("/Canvas/Menu"))
        .Ask("coins banked", Get("Modules.totalCoin"))
        .Ask("best", Get("Modules.totalScore"))
        .Ask("menu scene after", R"({"op":"children","path":"/ContainMainGame"})");
    // The second run: no tutorial, no bonus; when the offer runs out the game is over.
    TapToPlay(s)
        .Ask("second tutorial", Active("/Canvas/Play/GameGuide"))
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"over","timeout":120})")
        .Do(R"({"op":"set","path":"Modules.totalMysteryBox","value":0})")
        .Do(R"({"op":"until","path":"/Canvas/SaveMe#MessageSaveMe.mesShow","equals":true,"timeout":5})")
        .Ask("second coins of the run", Get("Modules.coinPlayer"))
        .Do(R"({"op":"run","seconds":4})")
        .Ask("second bonus box", Active("/Canvas/BonusFirst"))
        .Ask("second state", Get("Modules.statusGame"))
        .Ask("second result page", Active("/ContainHighScore"))
        .Ask("second leaderboard", Active("/ContainAchievement"))
        .Ask("second coins banked", Get("Modules.totalCoin"));
    s.Run();

    EXPECT_EQ(s.Value("menu character"), (Json{"Hero001(Clone)", "Chaser(Clone)"}));
    EXPECT_EQ(s.Value("tutorial shown"), true);
    EXPECT_EQ(s.Value("head start step"), 5);
    EXPECT_EQ(s.Value("tutorial done"), "NO");
    EXPECT_GT(s.Value("score").get<float>(), 0);
    EXPECT_EQ(s.Value("offer"), true);
    EXPECT_EQ(s.Value("offer after 3 s"), false);
    EXPECT_EQ(s.Value("bonus box"), true);
    const int before = s.Value("coins before").get<int>();
    const int run = s.Value("coins of the run").get<int>();
    EXPECT_EQ(s.Value("coins with the bonus"), before + 5000) << "the bonus is paid when the box opens";
    EXPECT_EQ(s.Value("state after"), "over");
    EXPECT_EQ(s.Value("best page"), true) << "the first run is a new best";
    EXPECT_EQ(s.Value("leaderboard"), true);
    EXPECT_EQ(s.Value("state at home"), "menu");
    EXPECT_EQ(s.Value("menu after"), true);
    EXPECT_EQ(s.Value("coins banked"), before + 5000 + run);
    EXPECT_EQ(s.Value("best"), std::max(s.Value("best before").get<float>(), s.Value("score").get<float>()));
    EXPECT_EQ(s.Value("menu scene after"), s.Value("menu character")) << "one character, one chaser";
    EXPECT_EQ(s.Value("second tutorial"), false);
    EXPECT_EQ(s.Value("second bonus box"), false);
    EXPECT_EQ(s.Value("second state"), "over");
    EXPECT_NE(s.Value("second result page"), s.Value("second leaderboard"))
        << "a new best shows its page, any other run the leaderboard";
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
