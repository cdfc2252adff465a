/*
 * Checks the simulator's line protocol from outside: JSON commands go in, and answers, an exit
 * status and error output come back. The tests cover a full session on the demo scene, the reasons
 * given for bad commands, the nesting limit, the frames that input commands use up, and a boot or
 * command line that fails. Answers are matched to commands by position, but blank lines, comments
 * and whatever follows `quit` have none and must be left out of the count. A refused command
 * leaves the session running with exit status 0, while a bad command line ends it with 2.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/SimProcess.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

using test::RunSimulator;

// `head`, then a value of arrays nested `depth` deep, then `tail`.
std::string Nested(const std::string& head, int depth, const std::string& tail) {
    // The brackets balance, so `depth` 2 gives `head[[]]tail`; `tail` has to close whatever `head`
    // opened.
    return head + std::string(depth, '[') + std::string(depth, ']') + tail;
}

TEST(SimulatorProtocol, DrivesTheDemoSceneEndToEnd) {
    auto run = RunSimulator({
        R"({"op":"load","scene":"Demo"})",
        "# comments and blank lines produce nothing",
        "",
        R"({"op":"frames","n":61})",
        R"({"op":"get","path":"/Counter#DemoCounter.ticks"})",
        R"({"op":"get","path":"/Mover#DemoMover.turns"})",
        R"({"op":"get","path":"/Counter#DemoCounter.target"})",
        R"({"op":"set","path":"/Counter#DemoCounter.message","value":"set"})",
        R"({"op":"get","path":"/Counter#DemoCounter.message"})",
        R"({"op":"call","path":"/Counter","component":"DemoCounter","method":"Add","args":[2,3]})",
        R"({"op":"until","path":"/Counter#DemoCounter.ticks","equals":4,"timeout":5})",
        R"({"op":"find","path":"/Mover"})",
        R"({"op":"children","path":"/Mover"})",
        R"({"op":"active","path":"/Nowhere"})",
        R"({"op":"spawn","template":"DemoBox","position":[1,2,3]})",
        R"x({"op":"find","path":"/DemoBox(Clone)"})x",
        R"({"op":"quit"})",
        R"({"op":"frames","n":1})",
    });
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // Of the 18 lines, the comment, the blank one and the `frames` after `quit` get no answer,
    // which leaves 15. From `frames` on, an answer's index is therefore two below its line's.
    ASSERT_EQ(run.answers.size(), 15u);
    for (const Json& a : run.answers)
        EXPECT_TRUE(a["ok"].get<bool>()) << a.dump();
    EXPECT_EQ(run.answers[0]["scene"], "Demo");
    // Loading has already run one frame, so 61 more end at 62.
    EXPECT_EQ(run.answers[1]["frame"], 62);
    // The second tick, due at 1 s and 1/60, has come; the third, half a second later, has not.
    EXPECT_EQ(run.answers[2]["value"], 2);
    EXPECT_EQ(run.answers[3]["value"], 1);
    // A field that refers to an object reads as that object's path.
    EXPECT_EQ(run.answers[4]["value"], "/Mover/Box");
    EXPECT_EQ(run.answers[6]["value"], "set");
    EXPECT_EQ(run.answers[7]["value"], 5);
    // The ticks start in Start, one frame in: 0.5 s after 1/60 s, then every 0.5 s, each on the frame
    // that reaches its time, so the fourth at 2 s and 1/60.
    EXPECT_NEAR(run.answers[8]["time"].get<double>(), 2.0 + 1.0 / 60, 1e-6);
    EXPECT_EQ(run.answers[9]["components"], Json::array({"DemoMover"}));
    // Children are listed by bare name, not by path.
    EXPECT_EQ(run.answers[10]["value"], Json::array({"Box"}));
    // Asking whether a missing object is active succeeds with null, unlike `get`, which fails when
    // there is no object at its path.
    EXPECT_TRUE(run.answers[11]["value"].is_null());
    EXPECT_EQ(run.answers[12]["path"], "/DemoBox(Clone)");
    EXPECT_EQ(run.answers[13]["position"], Json::array({1.0, 2.0, 3.0}));
}

TEST(SimulatorProtocol, BadCommandsAnswerWithTheirReason) {
    // Each case pairs a line with a part of the error it must bring. The upper limit for `seconds`
    // is the frame limit at 60 frames a second: 2147483647 / 60 = 35791394.1166667. A case that
    // depends on the frame length would need new numbers if the default step changed.
    const std::pair<std::string, std::string> cases[] = {
        {"not json", "not a JSON line"},
        {R"({"nop":1})", "a command needs an \"op\""},
        {R"({"op":"dance"})", "unknown op 'dance'"},
        {R"({"op":"load","scene":"Nowhere"})", "no scene named 'Nowhere'"},
        {R"({"op":"get","path":"/Nobody#X.y"})", "no object at '/Nobody'"},
        {R"({"op":"frames"})", "missing field \"n\""},
        {R"({"op":"frames","n":1e300})", "\"n\" must be a whole number from 0 to 2147483647"},
        {R"({"op":"seed","value":-1})", "\"value\" must be a whole number from 0 to 4294967295"},
        {R"({"op":"key","code":1e12})", "\"code\" must be a whole number"},
        {R"({"op":"prefs-set","key":"k","value":3000000000})", "prefs-set needs a text value"},
        {R"({"op":"swipe","dir":"sideways"})", "\"dir\" must be left, right, up or down"},
        {R"({"op":"until","path":"/Counter#DemoCounter.ticks","equals":-1,"timeout":0.1})", "timeout"},
        // Values that cannot be what the op needs: too large for a double, for the frames one command
        // may run, for the clock or for a float.
        {R"({"op":"frames","n":1e400})", "a number too large for a double"},
        {R"({"op":"frames","n":-123456789012345678901234567890123456789e300})",
         "a number too large for a double"},
        {R"({"op":"run","seconds":1e17})", "\"seconds\" must be a number from 0 to 35791394.1166667"},
        {R"({"op":"run","seconds":1e300})", "2147483647 frames at most"},
        {R"({"op":"run","seconds":-0.5})", "\"seconds\" must be a number from 0"},
        {R"({"op":"until","path":"/Counter#DemoCounter.ticks","equals":-1,"timeout":1e300})",
         "\"timeout\" must be a number from 0"},
        {R"({"op":"clock","advance":1e300})", "the clock keeps to the years 0000 to 9999"},
        {R"({"op":"clock","advance":-1e300})", "the clock keeps to the years 0000 to 9999"},
        {R"({"op":"press","x":1e300,"y":0})", "\"x\" must be a number from"},
        {R"({"op":"swipe","dir":"up","length":-1e300})", "\"length\" must be a number from"},
        {R"({"op":"spawn","template":"DemoBox","position":[0,1e300,0]})", "\"position\" must be [x, y, z]"},
        // Nesting far deeper than any command needs stops the parse before anything walks it.
        {Nested(R"({"op":"set","path":"/Counter#DemoCounter.message","value":)", 5000, "}"),
         "the line nests deeper than 64 levels"},
        {Nested(R"({"op":"call","path":"/Counter","component":"DemoCounter","method":"Add","args":)", 100000,
                "}"),
         "the line nests deeper than 64 levels"},
    };
    // The demo scene comes first because some cases need its objects: the `until` on the counter's
    // ticks must find the field to run into its timeout.
    std::vector<std::string> lines{R"({"op":"load","scene":"Demo"})"};
    for (const auto& [line, _] : cases)
        lines.push_back(line);
    auto run = RunSimulator(lines);
    // Every case is refused, yet the session goes on to the last line and ends normally.
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_EQ(run.answers.size(), lines.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Answer 0 belongs to the load, so case i is answered at i + 1.
        const Json& a = run.answers[i + 1];
        EXPECT_FALSE(a["ok"].get<bool>());
        EXPECT_NE(a["error"].get<std::string>().find(cases[i].second), std::string::npos) << a.dump();
    }
}

TEST(SimulatorProtocol, LinesNestedUpToTheLimitAreCommands) {
    // The command is the first level: 63 more fit, 64 more do not.
    auto run = RunSimulator({Nested(R"({"op":"frames","n":1,"unused":)", 63, "}"),
                             Nested(R"({"op":"frames","n":1,"unused":)", 64, "}")});
    ASSERT_EQ(run.answers.size(), 2u) << run.standardError;
    // `frames` ignores a field it does not know, which lets the nested value ride along in a
    // command that otherwise works.
    EXPECT_EQ(run.answers[0]["ok"], true) << run.answers[0].dump();
    EXPECT_EQ(run.answers[1]["ok"], false) << run.answers[1].dump();
}

TEST(SimulatorProtocol, InputOperationsRunTheirFramesAndBootReachesTheMainScene) {
    auto run =
        RunSimulator({R"({"op":"boot"})", R"({"op":"press","x":10,"y":20})", R"({"op":"move","x":30,"y":20})",
                      R"({"op":"release"})", R"({"op":"tap"})", R"({"op":"swipe","dir":"up"})",
                      R"({"op":"doubletap"})", R"({"op":"key","code":27})", R"({"op":"run","seconds":0.5})"},
                     {"--seed", "5", "--frame-dt", "0.02"});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 9u);
    EXPECT_EQ(run.answers[0]["scene"], "MainGame");
    // This holds a yes or no, not a frame number: 0 if the clock had moved by the time boot
    // answered, -1 if not.
    int64_t frame = run.answers[0]["time"].get<double>() > 0 ? 0 : -1;
    EXPECT_EQ(frame, 0);
    std::vector<int64_t> frames;
    // Boot's answer is skipped, so `frames[0]` belongs to the press and each difference below is
    // the cost of the later command: `frames[1] - frames[0]` is the move. The press is only the
    // starting point.
    for (size_t i = 1; i < run.answers.size(); ++i)
        frames.push_back(run.answers[i]["frame"].get<int64_t>());
    // press, move, release: one frame each; tap two; swipe four; double tap at least 0.1 s; key one; run 25.
    EXPECT_EQ(frames[1] - frames[0], 1);
    EXPECT_EQ(frames[2] - frames[1], 1);
    EXPECT_EQ(frames[3] - frames[2], 2);
    EXPECT_EQ(frames[4] - frames[3], 4);
    // Seven steps of 0.02 s make 0.14 s, which covers the 0.1 s a double tap needs.
    EXPECT_EQ(frames[5] - frames[4], 7);
    EXPECT_EQ(frames[6] - frames[5], 1);
    // 0.5 s at the 0.02 s step given on the command line is 25 frames; at 1/60 s it would be 30.
    EXPECT_EQ(frames[7] - frames[6], 25);
}

TEST(SimulatorProtocol, BootGivesUpWhenTheFirstSceneNeverHandsOver) {
    // The first scene holds one object with no components, so nothing in it ever loads `Main`.
    test::TempContent content({{"project.json", R"({"firstScene": "Start", "mainScene": "Main"})"},
                               {"scenes/Start.json", R"({"objects": [{"name": "Stuck"}]})"},
                               {"scenes/Main.json", R"({"objects": []})"}});
    // The files written above include no settings, so the real ones are copied in before the
    // simulator starts on this folder.
    std::filesystem::copy_file(std::filesystem::path(VANTREK_CONTENT_DIR) / "settings.json",
                               content.root() / "settings.json");
    auto run = RunSimulator({R"({"op":"boot"})", R"({"op":"active","path":"/Stuck"})"},
                            {"--content", content.root().string(), "--frame-dt", "0.1"});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 2u);
    EXPECT_FALSE(run.answers[0]["ok"].get<bool>());
    EXPECT_NE(run.answers[0]["error"].get<std::string>().find("timeout"), std::string::npos);
    // After the failed boot the first scene is still loaded and the session still takes commands.
    EXPECT_EQ(run.answers[1]["value"], true);
}

TEST(SimulatorProtocol, BadCommandLineIsRefused) {
    // The script is empty because the options are refused before any command matters; the reason
    // goes to the error output instead of an answer.
    auto run = RunSimulator({}, {"--screen", "wide"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.standardError.find("--screen expects WxH"), std::string::npos);
}

}  // namespace
}  // namespace vantrek
