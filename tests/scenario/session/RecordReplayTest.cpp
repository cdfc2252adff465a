#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/SimProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

using test::RunSimulator;

// What a run came to once the game is back at the menu: the frame, the best score it set, the coins
// it banked and the keys and boards it picked up.
const std::vector<std::string> kFinalState = {
    R"({"op":"get","path":"Modules.statusGame"})", R"({"op":"get","path":"Modules.totalScore"})",
    R"({"op":"get","path":"Modules.totalCoin"})",  R"({"op":"get","path":"Modules.totalKey"})",
    R"({"op":"get","path":"Modules.totalSkis"})",  R"({"op":"frames","n":0})",
};

std::vector<Json> Values(const test::SimRun& run, size_t from) {
    std::vector<Json> values;
    for (size_t i = from; i < run.answers.size(); ++i) {
        Json answer = run.answers[i];
        answer.erase("ok");
        values.push_back(answer);
    }
    return values;
}

// An autopilot run on saved data where the tutorial and the first-run bonus are done, recorded to its
// end and the menu, then replayed in a new simulator on nothing but the recording: the same frames
// reach the same score, coins and stock.
TEST(RecordReplay, AReplayedAutopilotRunEndsInTheSameStateOnTheSameFrame) {
    test::TempDirectory folder;
    const std::string data = (folder.path() / "data").string();
    const std::string recording = (folder.path() / "run.jsonl").string();
    const test::SimRun setup =
        RunSimulator({R"({"op":"boot"})", R"({"op":"set","path":"Modules.gameGuide","value":"NO"})",
                      R"({"op":"call","static":"Modules","method":"SaveGameGuide"})",
                      R"({"op":"set","path":"Modules.bonusFirst","value":1})",
                      R"({"op":"call","static":"Modules","method":"SaveBonusWinFirst"})", R"({"op":"quit"})"},
                     {"--data-dir", data});
    for (const Json& answer : setup.answers)
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump() << setup.standardError;

    std::vector<std::string> play = {
        R"({"op":"boot"})",
        R"({"op":"click","path":"/Canvas/Menu/TapArea"})",
        R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})",
        R"({"op":"autopilot","on":true})",
        R"({"op":"until","path":"Modules.statusGame","equals":"menu","timeout":300})",
    };
    const size_t firstOfState = play.size();
    play.insert(play.end(), kFinalState.begin(), kFinalState.end());
    const test::SimRun recorded =
        RunSimulator(play, {"--data-dir", data, "--seed", "7", "--record", recording});
    ASSERT_EQ(recorded.answers.size(), play.size()) << recorded.standardError;
    for (const Json& answer : recorded.answers)
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();

    const test::SimRun replayed = RunSimulator(kFinalState, {"--replay", recording});
    ASSERT_EQ(replayed.answers.size(), kFinalState.size()) << replayed.standardError;
    const std::vector<Json> original = Values(recorded, firstOfState);
    EXPECT_EQ(original[0]["value"], "menu");
    EXPECT_GT(original[1]["value"].get<float>(), 100) << "the run beat the first best score";
    EXPECT_EQ(Values(replayed, 0), original);
}

TEST(RecordReplay, ARecordingCutShortOrOfAnotherKindIsRefusedWithTheReason) {
    test::TempDirectory folder;
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "is empty"},
        {"not a recording", R"({"format":"something else"})", "not a Vantrek input recording"},
        {"cut short",
         R"({"format":"vantrek input recording","version":1,"seed":1,"start":"2026-12-23T10:00:00",)"
         R"("frameDt":0.0166,"screen":[480,800],"language":"English","deviceId":"d","saved":{}})"
         "\n"
         R"({"frame":3,"input":"down","at":[1,2]})",
         "ends before its end line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder.path() / "bad.jsonl";
        {
            std::ofstream out(file);
            out << c.text;
        }
        const test::ProgramRun run = test::RunProgram(VANTREK_SIM_PATH, {"--replay", file.string()});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.standardError.find(c.reason), std::string::npos) << run.standardError;
    }
}

}  // namespace
}  // namespace vantrek
