/*
 * Runs the built command-line programs and holds their --help text to what they accept. A table of
 * programs with their expected options feeds the parameterised tests, which compare the printed
 * options with the table and check that an unknown option is refused. A separate test reads the
 * simulator's ops from its help, compares them with a fixed list and sends them back as requests,
 * so that the usage and the protocol are checked against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/SimProcess.h"

namespace vantrek {
namespace {

using test::RunProgram;
using test::UsageRow;
using test::UsageSection;

struct Program {
    std::string name;
    std::string path;
    // Order counts: the help test compares this list with the printed one element by element, so
    // an added, dropped or moved option fails it.
    std::vector<std::string> options;  // what its users are promised, each with a meaning
};

// GoogleTest finds this overload through argument-dependent lookup and shows the name for a
// failing parameter instead of the bytes of the struct, so it has to stay in the namespace of
// Program.
void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so "vantrek-sim"
// becomes "vantrek_sim".
std::string PrintProgram(const testing::TestParamInfo<Program>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

std::vector<Program> Programs() {
    std::vector<Program> programs{
        {"vantrek-sim",
         VANTREK_SIM_PATH,
         {"--content", "--data-dir", "--seed", "--frame-dt", "--screen", "--lang", "--device-id", "--now",
          "--script", "--render", "--record", "--replay", "--autopilot", "--race", "--set", "--help"}},
        {"vantrek-score",
         VANTREK_SCORE_PATH,
         {"--address",
          "--port",
          "--port-file",
          "--base",
          "--db",
          "--data-dir",
          "--tables",
          "--threads",
          "--commit-window-ms",
          "--max-body",
          "--idle-timeout",
          "--rate-address",
          "--burst-address",
          "--rate-device",
          "--burst-device",
          "--static",
          "--static-max-age",
          "--cors-origins",
          "--access-log",
          "--help"}},
        {"vantrek-relay",
         VANTREK_RELAY_PATH,
         {"--bind", "--port", "--websocket-port", "--udp-threads", "--game-version", "--hello-timeout",
          "--upgrade-timeout", "--silence-timeout", "--websocket-connections", "--help"}},
    };
#ifdef VANTREK_GAME_PATH
    programs.push_back({"vantrek",
                        VANTREK_GAME_PATH,
                        {"--fullscreen", "--size", "--scene", "--content", "--data-dir", "--set", "--seed",
                         "--record", "--replay", "--screenshots", "--help"}});
#endif
    return programs;
}

class ProgramUsage : public testing::TestWithParam<Program> {};

TEST_P(ProgramUsage, HelpPrintsEveryOptionWithItsMeaningAndSucceeds) {
    const Program& program = GetParam();
    test::ProgramRun run = RunProgram(program.path, {"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    // The space after the name keeps "vantrek" from matching a usage line that begins with
    // "vantrek-sim".
    EXPECT_TRUE(run.standardOutput.starts_with("usage: " + program.name + " ")) << run.standardOutput;
    std::vector<UsageRow> rows = UsageSection(run.standardOutput, "options:");
    std::vector<std::string> listed;
    for (const UsageRow& row : rows) {
        listed.push_back(row.words.front());
        EXPECT_FALSE(row.meaning.empty()) << row.words.front() << " has no meaning";
    }
    EXPECT_EQ(listed, program.options);
}

TEST_P(ProgramUsage, AnUnknownOptionFailsAndPointsAtTheUsage) {
    test::ProgramRun run = RunProgram(GetParam().path, {"--colour"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.standardError.find("unknown option '--colour'"), std::string::npos) << run.standardError;
    EXPECT_NE(run.standardError.find("--help"), std::string::npos) << run.standardError;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramUsage, testing::ValuesIn(Programs()), PrintProgram);

TEST(SimulatorUsage, ListsEveryOpOfTheProtocolAndEachListedOpIsAnswered) {
    test::ProgramRun help = RunProgram(VANTREK_SIM_PATH, {"--help"});
    std::vector<std::string> ops;
    for (const UsageRow& row : UsageSection(help.standardOutput, "ops:")) {
        ops.push_back(row.words.front());
        EXPECT_FALSE(row.meaning.empty()) << row.words.front() << " has no meaning";
    }
    // This checks one direction only: an op listed in the help but absent here passes, and is
    // still sent to the simulator below.
    for (const char* op :
         {"load",   "boot", "frames",    "run",       "until",     "press",        "move",  "release",
          "swipe",  "tap",  "doubletap", "key",       "click",     "call",         "get",   "set",
          "active", "find", "children",  "prefs",     "prefs-set", "prefs-delete", "clock", "seed",
          "spawn",  "tree", "count",     "setactive", "enabled",   "contact",      "quit"})
        EXPECT_NE(std::find(ops.begin(), ops.end(), op), ops.end()) << op << " is not in the usage";

    // Each op bare: the answer may be an error, but never that the op is unknown. quit goes last.
    std::vector<std::string> lines;
    for (const std::string& op : ops)
        if (op != "quit") lines.push_back(Json{{"op", op}}.dump());
    test::SimRun run = test::RunSimulator(lines);
    // An assertion rather than an expectation, because the loop below indexes the answers by the
    // position of their request and would run past the end of a shorter list.
    ASSERT_EQ(run.answers.size(), lines.size()) << run.standardError;
    // An answer without an error field reads as empty text here, so success passes as well as any
    // other error.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(run.answers[i].value("error", "").find("unknown op"), std::string::npos) << lines[i];
}

}  // namespace
}  // namespace vantrek
