/*
 * Advances a World frame by frame and checks when methods scheduled by name through Invoke and
 * InvokeRepeating run, how they are cancelled, and that SendMessage reaches components by method
 * name. The fixture gives every test its own world with one object "G" carrying a Probe. A test
 * schedules first, then steps frames, then reads the counters the called methods left behind.
 * Rescheduler covers the calls that change the schedule from inside themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/LoggedErrors.h"

namespace vantrek {
namespace {

using test::Probe;

// Schedules itself again at once from inside the call, and may cancel itself there.
class Rescheduler : public Component {
    VANTREK_COMPONENT(Rescheduler)
    static void Reflect(ClassBuilder<Rescheduler>& t) {
        // Invoke finds a method by the string given here, so these must match the names passed to
        // it below.
        t.Method("Tick", &Rescheduler::Tick).Method("Repeat", &Rescheduler::Repeat);
    }
    int ticks = 0;
    int repeats = 0;
    bool invokingDuringRepeat = false;
    void Tick() {
        ++ticks;
        // With no delay the new call is due at once; run in the same frame, it would schedule
        // another without end.
        Invoke("Tick", 0);
    }
    void Repeat() {
        // Read before the cancel below, which would otherwise hide that a running call still
        // counts as scheduled.
        invokingDuringRepeat = IsInvoking("Repeat");
        if (++repeats == 3) CancelInvoke("Repeat");
    }
};
VANTREK_REGISTER_COMPONENT(Rescheduler);

class Scheduling : public ::testing::Test {
  protected:
    void RunSeconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame: 0.45 s gives 27 frames, and 1.01 s (60.6)
        // gives 61.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i)
            world.Frame(1.0 / 60);
    }
    // Declared first, since the initialisers of object and probe use it.
    World world;
    GameObject* object = world.CreateObject("G");
    Probe* probe = object->AddComponent<Probe>();
};

TEST_F(Scheduling, DelayedCallRunsOnceAtItsTime) {
    probe->Invoke("Count", 0.5);
    EXPECT_TRUE(probe->IsInvoking("Count"));
    RunSeconds(0.45);
    EXPECT_EQ(probe->count, 0);
    RunSeconds(0.1);
    EXPECT_EQ(probe->count, 1);
    EXPECT_FALSE(probe->IsInvoking("Count"));
    RunSeconds(1);
    EXPECT_EQ(probe->count, 1);
}

TEST_F(Scheduling, RepeatingCallKeepsItsIntervalAndGoesOnWhileInactive) {
    probe->InvokeRepeating("Count", 0, 0.25);
    object->SetActive(false);
    RunSeconds(1.01);
    EXPECT_EQ(probe->count, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    probe->SetEnabled(false);
    // Fifteen more frames make 76, about 1.267 s, just past the sixth due time at 1.25 s.
    RunSeconds(0.25);
    EXPECT_EQ(probe->count, 6);
}

TEST_F(Scheduling, ARepeatingCallRunsOnTheFirstFrameThatReachesEachDueTimeAtEveryFrameRate) {
    // Frame times add up with rounding (15 frames of 1/60 s fall a hair short of 0.25 s); a call must
    // not slip a frame for it, as the fixed steps do not.
    for (int fps : {30, 60, 120, 144}) {
        SCOPED_TRACE(fps);
        World w;
        auto* p = w.CreateObject("G")->AddComponent<Probe>();
        p->InvokeRepeating("Count", 0.25, 0.25);
        std::vector<int> frames;
        for (int frame = 1; frames.size() < 20; ++frame) {
            const int before = p->count;
            w.Frame(1.0 / fps);
            if (p->count != before) frames.push_back(frame);
        }
        // The first call at 30 fps is due at frame 7.5 and so runs on 8; at 60 fps it falls on 15
        // exactly, and the small subtraction keeps a whole number from rounding up.
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(frames[k - 1], static_cast<int>(std::ceil(k * 0.25 * fps - 1e-6))) << "call " << k;
    }
}

TEST_F(Scheduling, EveryRepeatingCallCatchesUpOnItsOwn) {
    // Two calls far behind after a long frame: each runs once per interval it missed.
    auto* other = object->AddComponent<Probe>();
    probe->InvokeRepeating("Count", 0, 0.0005);
    other->InvokeRepeating("Count", 0, 0.0005);
    // Ending half an interval past 0.3 keeps rounding from deciding the last call: 600 intervals
    // plus the call at 0 make 601.
    world.Frame(0.30025);  // due at 0, 0.0005, ..., 0.3: more than a thousand calls in all
    EXPECT_EQ(probe->count, 601);
    EXPECT_EQ(other->count, 601);
}

TEST_F(Scheduling, ACallScheduledWhileCallsRunWaitsForALaterFrame) {
    auto* r = object->AddComponent<Rescheduler>();
    r->Invoke("Tick", 0);
    world.Frame(1.0 / 60);
    EXPECT_EQ(r->ticks, 1);
    world.Frame(1.0 / 60);
    EXPECT_EQ(r->ticks, 2);
    EXPECT_TRUE(r->IsInvoking("Tick"));
}

TEST_F(Scheduling, ARepeatingCallSeesItselfAndMayCancelItself) {
    auto* r = object->AddComponent<Rescheduler>();
    r->InvokeRepeating("Repeat", 0, 0.1);
    RunSeconds(1);
    EXPECT_EQ(r->repeats, 3);
    EXPECT_TRUE(r->invokingDuringRepeat);
    EXPECT_FALSE(r->IsInvoking());
    // The cancelled call must also leave the scheduler's list, not merely stop running.
    EXPECT_EQ(world.scheduler().size(), 0u);
}

TEST_F(Scheduling, StopsWhileTheClockIsStopped) {
    probe->InvokeRepeating("Count", 0.1, 0.1);
    world.clock().timeScale = 0;
    RunSeconds(1);
    EXPECT_EQ(probe->count, 0);
    world.clock().timeScale = 1;
    // These 31 frames reach about 0.517 s, past the fifth due time at 0.5 s; the stopped second
    // adds nothing.
    RunSeconds(0.51);
    EXPECT_EQ(probe->count, 5);
}

TEST_F(Scheduling, CancelByNameOrAll) {
    probe->InvokeRepeating("Count", 0.1, 0.1);
    probe->Invoke("Named", 0.1);
    probe->CancelInvoke("Count");
    EXPECT_FALSE(probe->IsInvoking("Count"));
    EXPECT_TRUE(probe->IsInvoking());
    probe->CancelInvoke();
    EXPECT_FALSE(probe->IsInvoking());
    RunSeconds(0.5);
    EXPECT_EQ(probe->count, 0);
}

TEST_F(Scheduling, EndsWithItsComponentAndRefusesUnknownNames) {
    probe->InvokeRepeating("Count", 0.1, 0.1);
    test::ExpectLoggedError misspelt("Probe on /G has no method NoSuchMethod");
    probe->Invoke("NoSuchMethod", 0.1);
    EXPECT_FALSE(probe->IsInvoking("NoSuchMethod"));
    world.Destroy(probe);
    RunSeconds(0.5);
    // Neither the refused name nor the destroyed component's repeating call may leave an entry.
    EXPECT_EQ(world.scheduler().size(), 0u);
}

TEST_F(Scheduling, SendMessageReachesEveryComponentWithTheMethod) {
    auto* second = object->AddComponent<Probe>();
    object->SendMessage("CountBy", {3});
    test::ExpectLoggedError misspelt("SendMessage Unknown has no receiver on /G");
    object->SendMessage("Unknown");
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(second->count, 3);
}

}  // namespace
}  // namespace vantrek
