#include <gtest/gtest.h>

#include "tests/support/SimProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

using test::RunSimulator;

// A fresh player's first run in the main scene, played by the autopilot: the sign gantries of A04
// (first met at a score of about 183) are rolled under, whatever the dice.
class AutopilotMainGame : public testing::TestWithParam<const char*> {};

TEST_P(AutopilotMainGame, AFirstRunGetsPastTheFirstGantries) {
    test::TempDirectory folder;
    const std::string data = folder.path().string();
    RunSimulator({R"({"op":"boot"})", R"({"op":"set","path":"Modules.gameGuide","value":"NO"})",
                  R"({"op":"call","static":"Modules","method":"SaveGameGuide"})", R"({"op":"quit"})"},
                 {"--data-dir", data});
    const test::SimRun run =
        RunSimulator({R"({"op":"boot"})", R"({"op":"click","path":"/Canvas/Menu/TapArea"})",
                      R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})",
                      R"({"op":"autopilot","on":true})",
                      R"({"op":"until","path":"Modules.statusGame","equals":"over","timeout":120})",
                      R"({"op":"get","path":"Modules.scorePlayer"})", R"({"op":"quit"})"},
                     {"--data-dir", data, "--seed", GetParam()});
    ASSERT_EQ(run.answers.size(), 7u) << run.standardError;
    EXPECT_GT(run.answers[5]["value"].get<double>(), 200) << "seed " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutopilotMainGame, testing::Values("1", "2", "3"));

}  // namespace
}  // namespace vantrek
