/*
 * Runs the built programs against an empty data folder and expects each to stop with status 2 and
 * name the content path it tried on standard error.
 */
#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

TEST(MissingData, AProgramWithoutItsContentSaysWhereItLookedAndStops) {
    test::TempDirectory empty;
    test::ScopedEnvironment configured("VANTREK_DATA_DIR", empty.path().string());
    std::vector<std::string> programs{VANTREK_SIM_PATH};
#ifdef VANTREK_GAME_PATH
    programs.push_back(VANTREK_GAME_PATH);
#endif
    for (const std::string& program : programs) {
        test::ProgramRun run = test::RunProgram(program, {});
        EXPECT_EQ(run.exitStatus, 2) << program;
        // The data folder itself exists, so the message has to name the content subfolder looked
        // for inside it.
        EXPECT_NE(run.standardError.find("content folder is missing: looked in " +
                                         (empty.path() / "content").string()),
                  std::string::npos)
            << program << ": " << run.standardError;
    }
}

}  // namespace
}  // namespace vantrek
