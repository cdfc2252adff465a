#include <gtest/gtest.h>

#include "tests/support/SimProcess.h"

namespace vantrek {
namespace {

using test::RunSimulator;

std::string Get(const std::string& path) {
    return R"({"op":"get","path":")" + path + R"("})";
}

// The real game from its loading screen, driven by the simulator as a player would: taps on the real
// buttons, pointer moves on the real input area.
TEST(SessionScenario, ASwipeMovesOnTheFramePastTheMinimumLength) {
    // The default sensitivity gives 48 reference pixels; the simulator's screen is 480 x 800.
    const test::SimRun run = RunSimulator({
        R"({"op":"boot"})",
        R"({"op":"click","path":"/Canvas/Menu/TapArea"})",
        R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})",
        R"({"op":"press","x":240,"y":300})",
        R"({"op":"move","x":288,"y":300})",
        Get("/MainCamera#PageMainGame.oldSwipe"),
        R"({"op":"move","x":289,"y":300})",
        Get("/MainCamera#PageMainGame.oldSwipe"),
        R"({"op":"release"})",
        Get("/MainCamera#PageMainGame.oldSwipe"),
    });
    ASSERT_EQ(run.answers.size(), 10u) << run.standardError;
    for (const Json& answer : run.answers)
        EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
    EXPECT_EQ(run.answers[5]["value"], "");
    EXPECT_EQ(run.answers[7]["value"], "right");
    EXPECT_EQ(run.answers[9]["value"], "");
}

TEST(SessionScenario, MenuToRunToPauseToHomeAndTheBackKeyByState) {
    const test::SimRun run = RunSimulator({
        R"({"op":"boot"})",
        R"({"op":"key","code":27})",
        R"({"op":"active","path":"/Canvas/Setting"})",
        R"({"op":"key","code":27})",
        R"({"op":"run","seconds":0.5})",
        R"({"op":"active","path":"/Canvas/Setting"})",
        R"({"op":"click","path":"/Canvas/Menu/TapArea"})",
        R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})",
        R"({"op":"key","code":27})",
        R"({"op":"active","path":"/Canvas/PauseBox"})",
        R"({"op":"run","seconds":0.5})",
        R"({"op":"run","seconds":0.5})",
        R"({"op":"click","path":"/Canvas/PauseBox/Box/ButtonHome"})",
        Get("Modules.statusGame"),
        R"({"op":"active","path":"/Canvas/Menu"})",
    });
    ASSERT_EQ(run.answers.size(), 15u) << run.standardError;
    for (const Json& answer : run.answers)
        EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
    EXPECT_EQ(run.answers[2]["value"], true);   // the back key opens the settings in the menu
    EXPECT_EQ(run.answers[5]["value"], false);  // and closes them again
    EXPECT_EQ(run.answers[9]["value"], true);   // during a run it pauses
    EXPECT_EQ(run.answers[10]["time"], run.answers[11]["time"]) << "the game clock stands still";
    EXPECT_EQ(run.answers[13]["value"], "menu");  // home: back at the menu
    EXPECT_EQ(run.answers[14]["value"], true);
}

}  // namespace
}  // namespace vantrek
