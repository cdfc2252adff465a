/*
 * Runs scripts of JSON commands through the simulator and checks how objects are addressed by
 * path, how components are addressed by class, and what a made-up contact does to a run. Each test
 * hands its whole script over at once and gets the answers back as a list, so a check finds its
 * command by position: `answers[i]` belongs to the i-th line, with `quit` answered too. Commands
 * within a script build on the state left by those before them, so inserting or moving a line
 * shifts the later indexes and may change what they read.
 */
#include <gtest/gtest.h>

#include "tests/support/SimProcess.h"

namespace vantrek {
namespace {

using test::RunSimulator;

// `error` is read only when `ok` is false, as a success need not carry one. `why` may be any part
// of the message, so a test can leave out wording it does not care about.
bool Refused(const Json& answer, const std::string& why) {
    return !answer["ok"].get<bool>() && answer["error"].get<std::string>().find(why) != std::string::npos;
}

TEST(SimulatorHierarchyOps, CopiesOfOneNameAreCountedAddressedAndSwitchedOneByOne) {
    // A path ending in `(Clone)"` would close a plain `R"(` literal early, hence the `x`
    // delimiter.
    auto run = RunSimulator({
        R"({"op":"load","scene":"Demo"})",
        R"({"op":"spawn","template":"DemoBox","position":[1,0,0]})",
        R"({"op":"spawn","template":"DemoBox","position":[2,0,0]})",
        R"x({"op":"find","path":"/DemoBox(Clone)[1]"})x",
        R"x({"op":"count","name":"DemoBox(Clone)"})x",
        R"x({"op":"setactive","path":"/DemoBox(Clone)[1]","value":false})x",
        R"x({"op":"count","name":"DemoBox(Clone)","active":true})x",
        R"x({"op":"active","path":"/DemoBox(Clone)"})x",
        R"({"op":"tree","path":"/Mover"})",
        R"({"op":"tree","path":"/Mover","depth":0})",
        R"({"op":"count","path":"/Mover"})",
        R"x({"op":"setactive","path":"/DemoBox(Clone)","value":"no"})x",
        R"x({"op":"count","component":"Nothing"})x",
        R"({"op":"quit"})",
    });
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // The indexes below are fixed, so a short list has to stop the test here.
    ASSERT_EQ(run.answers.size(), 14u);
    EXPECT_EQ(run.answers[1]["path"], "/DemoBox(Clone)");
    EXPECT_EQ(run.answers[2]["path"], "/DemoBox(Clone)[1]");
    // Indexes count from zero in the order of spawning: `[1]` is the second box, the one placed at
    // x = 2.
    EXPECT_EQ(run.answers[3]["position"], Json::array({2.0, 0.0, 0.0}));
    EXPECT_EQ(run.answers[4]["value"], 2);
    EXPECT_EQ(run.answers[5]["active"], false);
    // Of the two copies only `[1]` was switched off, so counting active ones gives 1.
    EXPECT_EQ(run.answers[6]["value"], 1);
    // A path without an index means the first copy, which stayed on.
    EXPECT_EQ(run.answers[7]["value"], true);
    const Json& mover = run.answers[8]["value"];
    EXPECT_EQ(mover["path"], "/Mover");
    EXPECT_EQ(mover["components"], Json::array({"DemoMover"}));
    ASSERT_EQ(mover["children"].size(), 1u);
    EXPECT_EQ(mover["children"][0]["path"], "/Mover/Box");
    // At depth 0 the node gives the number of its children in place of the list.
    EXPECT_EQ(run.answers[9]["value"]["childCount"], 1);
    EXPECT_FALSE(run.answers[9]["value"].contains("children"));
    EXPECT_EQ(run.answers[10]["value"], 2);  // the box and what it holds
    EXPECT_TRUE(Refused(run.answers[11], "\"value\" must be true or false"));
    // A class that does not exist is an error, not a count of 0.
    EXPECT_TRUE(Refused(run.answers[12], "no component class named 'Nothing'"));
}

TEST(SimulatorHierarchyOps, AComponentIsReadAndSwitchedByItsClassAndIndex) {
    auto run = RunSimulator({
        R"({"op":"load","scene":"Demo"})",
        R"({"op":"enabled","path":"/Counter","component":"DemoCounter"})",
        R"({"op":"enabled","path":"/Counter","component":"DemoCounter","value":false})",
        R"({"op":"enabled","path":"/Counter","component":"DemoCounter[1]"})",
        R"({"op":"enabled","path":"/Counter","component":"AudioSource"})",
        R"({"op":"quit"})",
    });
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 6u);
    EXPECT_EQ(run.answers[1]["value"], true);
    EXPECT_EQ(run.answers[1]["activeAndEnabled"], true);
    EXPECT_EQ(run.answers[2]["value"], false);
    // The flag follows the switch within the same answer; no frame has to run first.
    EXPECT_EQ(run.answers[2]["activeAndEnabled"], false);
    // `[1]` asks for a second DemoCounter, and the object holds one.
    EXPECT_TRUE(Refused(run.answers[3], "has no component 'DemoCounter[1]'"));
    EXPECT_TRUE(Refused(run.answers[4], "has no component 'AudioSource'"));
}

// A ramp of a segment is named "/" and its place ("/0"), which a path writes escaped.
TEST(SimulatorHierarchyOps, ANameHoldingASlashReadsBackEscapedAndLeadsBackToItsObject) {
    // The raw literals keep both backslashes for the JSON parser, which turns `\\/0` into `\/0`.
    // The ordinary literal in the check below is unescaped by C++ instead, to the same text.
    auto run = RunSimulator({
        R"({"op":"load","scene":"HeroRun"})",
        R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":10})",
        R"x({"op":"tree","path":"/PoolTerrains/A05(Clone)/Displays","depth":1})x",
        R"x({"op":"find","path":"/PoolTerrains/A05(Clone)/Displays/\\/0"})x",
        R"x({"op":"get","path":"/PoolTerrains/A05(Clone)/Displays/\\/0#BarrierController.lengthBarrier"})x",
        R"({"op":"quit"})",
    });
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 6u);
    const Json& children = run.answers[2]["value"]["children"];
    // Indexing an empty const array is undefined, so the list is checked before its first item is
    // read.
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children[0]["path"], "/PoolTerrains/A05(Clone)/Displays/\\/0");
    EXPECT_TRUE(run.answers[3]["ok"].get<bool>()) << run.answers[3].dump();
    // The escaped name also works in front of a `#` member.
    EXPECT_GT(run.answers[4]["value"].get<double>(), 0);
}

// The made-up contacts reach the runner's handlers as the physics' own would: a coin's trigger
// pays a coin, a head-on block 60 units away ends the run.
TEST(SimulatorContactOp, FeedsTheHandlersAContactWithANamedObject) {
    auto run = RunSimulator({
        R"({"op":"load","scene":"HeroRun"})",
        R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":10})",
        R"x({"op":"contact","path":"/Hero","component":"HeroController","kind":"trigger","other":"/PoolTerrains/A05(Clone)/Coins/Row0/Coin6"})x",
        R"({"op":"get","path":"Modules.coinPlayer"})",
        R"({"op":"spawn","template":"TrackBlock","position":[0,0,60]})",
        R"({"op":"frames","n":3})",
        R"({"op":"get","path":"Modules.statusGame"})",
        R"x({"op":"contact","path":"/Hero","component":"HeroController","other":"/TrackBlock(Clone)"})x",
        R"({"op":"frames","n":3})",
        R"({"op":"get","path":"Modules.statusGame"})",
        R"x({"op":"contact","path":"/Hero","component":"HeroController","other":"/Hero","kind":"bump"})x",
        R"x({"op":"contact","path":"/Hero","component":"HeroController","other":"/TrackBlock(Clone)","point":[0,1]})x",
        R"({"op":"quit"})",
    });
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 13u);
    EXPECT_TRUE(run.answers[2]["ok"].get<bool>()) << run.answers[2].dump();
    // No `frames` command lies between the contact and this read, so the handler has already paid
    // the coin when the contact is answered.
    EXPECT_EQ(run.answers[3]["value"], 1);
    // The control: the block has been there for three frames and the run goes on, so the end seen
    // next comes from the contact that was fed in.
    EXPECT_EQ(run.answers[6]["value"], "play");
    EXPECT_EQ(run.answers[9]["value"], "over");
    EXPECT_TRUE(Refused(run.answers[10], "\"kind\" must be \"enter\", \"exit\" or \"trigger\""));
    // Two numbers are not filled up with a third.
    EXPECT_TRUE(Refused(run.answers[11], "\"point\" must be [x, y, z]"));
}

}  // namespace
}  // namespace vantrek
