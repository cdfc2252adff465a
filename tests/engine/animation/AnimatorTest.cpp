/*
 * Drives state machines from a JSON text and checks where they stand after a number of frames.
 * Machine builds an object with a leaf, a light, a CueLog and an Animator; a test then sets
 * triggers, runs frames and reads the current state, the leaf's position and what the CueLog
 * received. A trigger takes effect when a frame runs, not at the call, so the order of SetTrigger,
 * Run and SetEnabled matters. A separate parameterised test loads faulty files straight into an
 * AnimationLibrary and checks the error text.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/ContentError.h"
#include "tests/support/LoggedErrors.h"

namespace vantrek {
namespace {

// Targets are paths below the machine's object, and an empty one is the object itself, which is
// why the CueLog must sit beside the Animator. The transition from Opening has neither trigger nor
// exit time, so it is taken when the state's length of 0.5 s is over; Counting has no length and
// leaves by its exitTime instead.
constexpr const char* kMachines = R"({
  "machines": {
    // A door: a trigger starts it opening; half way it tells its object; at the end it is open.
    "Door": {
      "entry": "Closed",
      "anyState": [{"trigger": "TriReset", "to": "Closed"}],
      "states": {
        "Closed": {"transitions": [{"trigger": "TriOpen", "to": "Opening"}]},
        "Opening": {
          "length": 0.5,
          "tweens": [{"target": "Leaf", "property": "position", "from": [0, 0, 0], "to": [4, 0, 0], "duration": 0.5},
                     {"target": "", "field": "CueLog.alpha", "to": 1, "duration": 0.25},
                     {"target": "", "field": "CueLog.size.y", "from": 50, "to": 150, "duration": 0.5}],
          "activate": [{"time": 0.5, "target": "Leaf/Light", "active": true}],
          "events": [{"time": 0.25, "method": "OnCue", "args": ["halfOpen"]}],
          "transitions": [{"to": "Open"}]
        },
        "Open": {}
      }
    },
    "Countdown": {
      "updateMode": "unscaledTime",
      "entry": "Counting",
      "states": {
        "Counting": {"transitions": [{"to": "Done", "exitTime": 1}]},
        "Done": {"events": [{"time": 0, "method": "OnCue", "args": ["go"]}]}
      }
    },
    "GameTimeCountdown": {
      "entry": "Counting",
      "states": {
        "Counting": {"transitions": [{"to": "Done", "exitTime": 1}]},
        "Done": {}
      }
    }
  }
})";

class AnimatorTest : public AnimationTest {
  protected:
    void SetUp() override { UseAnimation(kMachines); }

    // An object with a machine and the component its events call, built before it wakes, as
    // content builds it.
    Animator* Machine(const std::string& name, const std::string& machine) {
        GameObject* g = world.CreateObject(name);
        g->SetActive(false);
        GameObject* leaf = world.CreateObject("Leaf", g);
        // The light starts switched off, so finding it on later shows that the Opening state's
        // activate entry ran.
        world.CreateObject("Light", leaf)->SetActive(false);
        g->AddComponent<CueLog>();
        auto* animator = g->AddComponent<Animator>();
        // The machine's name has to be set while the object is still inactive, because waking is
        // what starts the machine.
        animator->machine = machine;
        g->SetActive(true);
        return animator;
    }
    // Dereferences the component without a check, so it is meant for animators built by Machine,
    // which adds a CueLog.
    static CueLog& Log(Animator* a) { return *a->gameObject().GetComponent<CueLog>(); }
};

TEST_F(AnimatorTest, TriggerLeadsIntoAStateWhoseEventCallsAMethod) {
    Animator* door = Machine("Door", "Door");
    Run(0.5);
    EXPECT_TRUE(door->IsInState("Closed")) << "nothing moves without the trigger";

    door->SetTrigger("TriOpen");
    // One frame is enough to take the transition, yet far short of the event at 0.25 s, so no call
    // has been made.
    Run(1.0 / 60);
    EXPECT_TRUE(door->IsInState("Opening"));
    EXPECT_TRUE(Log(door).calls.empty());
    Run(0.25);
    ASSERT_EQ(Log(door).calls, (std::vector<std::string>{"halfOpen"}));
    GameObject* leaf = door->gameObject().Find("Leaf");
    // The leaf covers 4 units in 0.5 s. After 15 frames in the state it is at 2.0 and after 16 at
    // 2.13, and the tolerance admits either way of counting the frame that entered the state.
    EXPECT_NEAR(leaf->transform.localPosition.x, 2.1f, 0.15f);
    EXPECT_FALSE(leaf->Find("Light")->activeSelf());

    Run(0.5);
    EXPECT_TRUE(door->IsInState("Open"));
    EXPECT_EQ(door->currentState(), "Open");
    EXPECT_EQ(Log(door).calls.size(), 1u) << "an event fires once per visit";
    // The last frame steps past the end of the tween, so an exact 4 shows that the end value is
    // set and not overshot.
    EXPECT_FLOAT_EQ(leaf->transform.localPosition.x, 4);
    EXPECT_TRUE(leaf->Find("Light")->activeSelf());
}

TEST_F(AnimatorTest, TweensSetReflectedFieldsAndTheirParts) {
    // How a state fades or sizes a UI element without knowing the UI.
    Animator* door = Machine("Door", "Door");
    door->SetTrigger("TriOpen");
    // One second outlasts both the 0.25 s fade and the 0.5 s sizing, so the values must also
    // survive the change to Open.
    Run(1);
    EXPECT_FLOAT_EQ(Log(door).alpha, 1);
    EXPECT_FLOAT_EQ(Log(door).size.y, 150);
    EXPECT_FLOAT_EQ(Log(door).size.x, 100) << "the other part is left alone";
}

TEST_F(AnimatorTest, ResetTriggerAndTriggersFromAnyState) {
    Animator* door = Machine("Door", "Door");
    door->SetTrigger("TriOpen");
    // No frame has run since the trigger was set, so the reset withdraws it before the machine can
    // act on it.
    door->ResetTrigger("TriOpen");
    Run(0.2);
    EXPECT_TRUE(door->IsInState("Closed"));

    door->SetTrigger("TriOpen");
    Run(1);
    EXPECT_TRUE(door->IsInState("Open"));
    // Open lists no transitions of its own, so only the anyState entry can lead back to Closed.
    door->SetTrigger("TriReset");
    Run(1.0 / 60);
    EXPECT_TRUE(door->IsInState("Closed"));
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatUsesIt) {
    Animator* door = Machine("Door", "Door");
    door->SetTrigger("TriOpen");
    Run(1);
    door->SetTrigger("TriOpen");  // "Open" has no use for it: it stays set
    Run(0.5);
    door->SetTrigger("TriReset");
    // Two frames leave room for both steps: one into Closed by TriReset, the next into Opening by
    // the TriOpen that was left over.
    Run(2.0 / 60);
    EXPECT_TRUE(door->IsInState("Opening")) << "back in Closed, the waiting trigger opens it again";
}

TEST_F(AnimatorTest, DisabledMachineStandsStillAndStartsOverWhenEnabled) {
    Animator* door = Machine("Door", "Door");
    door->SetTrigger("TriOpen");
    Run(0.1);
    door->SetEnabled(false);
    // Taken after disabling, partway through the tween, so the exact comparison below catches even
    // one further step.
    float x = door->gameObject().Find("Leaf")->transform.localPosition.x;
    Run(1);
    EXPECT_TRUE(door->IsInState("Opening"));
    EXPECT_EQ(door->gameObject().Find("Leaf")->transform.localPosition.x, x);
    door->SetTrigger("TriOpen");
    door->SetEnabled(true);
    // Checked before any frame runs: enabling itself puts the machine back into its entry state.
    EXPECT_TRUE(door->IsInState("Closed"));
    Run(0.2);
    EXPECT_TRUE(door->IsInState("Closed")) << "enabling clears the triggers set before";
}

TEST_F(AnimatorTest, RealTimeMachineRunsWhileTheClockIsStopped) {
    Animator* countdown = Machine("Countdown", "Countdown");
    Animator* gameTime = Machine("GameTime", "GameTimeCountdown");
    // Both machines are already awake when the clock stops, so they differ only in the time they
    // follow.
    world.clock().timeScale = 0;
    Run(0.9);
    EXPECT_TRUE(countdown->IsInState("Counting"));
    // This brings the real time to 1.1 s, past the exitTime of 1, while the game time is still 0.
    Run(0.2);
    EXPECT_TRUE(countdown->IsInState("Done"));
    EXPECT_EQ(Log(countdown).calls, (std::vector<std::string>{"go"})) << "an event at the start of a state";
    EXPECT_TRUE(gameTime->IsInState("Counting"));
    world.clock().timeScale = 1;
    Run(1.1);
    EXPECT_TRUE(gameTime->IsInState("Done"));
}

TEST_F(AnimatorTest, MissingMachineDoesNothing) {
    // Declared before the machine is built, so that it is already listening when the missing name
    // is reported.
    test::ExpectLoggedError reported("no machine 'NoSuchMachine'");
    Animator* lost = Machine("Lost", "NoSuchMachine");
    lost->SetTrigger("TriOpen");
    Run(0.5);
    EXPECT_EQ(lost->currentState(), "");
    EXPECT_FALSE(lost->IsInState("Closed"));
}

// One faulty file: name becomes the test's suffix, so it must be unique and made of letters and
// digits, and mentions is text the error must contain besides the file name.
struct BadFile {
    const char* name;
    const char* json;
    const char* mentions;
};

class BadAnimationFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadAnimationFileTest, IsAContentErrorThatSaysWhere) {
    AnimationLibrary library;
    try {
        library.Load(ParseJson(GetParam().json, "bad.json"), "bad.json");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadAnimationFileTest,
    ::testing::Values(
        BadFile{"unknownKey", R"({"machines": {"M": {"entry": "A", "states": {"A": {"tween": []}}}}})",
                "tween"},
        BadFile{"missingTarget",
                R"({"machines": {"M": {"entry": "A", "states": {"A": {"transitions": [{"to": "B"}]}}}}})",
                "'B'"},
        BadFile{"missingEntry", R"({"machines": {"M": {"entry": "Z", "states": {"A": {}}}}})", "'Z'"},
        BadFile{
            "badEase",
            R"({"machines": {"M": {"entry": "A", "states": {"A": {"tweens": [{"property": "scale", "to": [1, 1, 1], "ease": "wobble"}]}}}}})",
            "wobble"},
        BadFile{
            "keysOutOfOrder",
            R"({"clips": {"C": {"length": 1, "bones": {"": {"position": [[1, [0, 0, 0]], [0, [1, 1, 1]]]}}}}})",
            "time order"},
        BadFile{"badUpdateMode",
                R"({"machines": {"M": {"updateMode": "fast", "entry": "A", "states": {"A": {}}}}})",
                "updateMode"}),
    [](const ::testing::TestParamInfo<BadFile>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace vantrek
