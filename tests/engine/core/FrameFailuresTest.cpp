/*
 * Checks that an exception thrown during a frame is logged with its place and does not keep the
 * rest of the frame from running. Faulty throws where its failIn says, and FailsAtFrameBegin
 * throws from an engine system. Each case builds a new world with a healthy Probe and a FrameEnds
 * counter beside the fault, runs five frames and then compares the log, the journal and the
 * counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/LoggedErrors.h"

namespace vantrek {
namespace {

using test::ExpectLoggedError;
using test::FrameEnds;
using test::Probe;

// Fails at the place its field names, as game code with a fault does.
class Faulty : public Component {
    VANTREK_COMPONENT(Faulty)
    static void Reflect(ClassBuilder<Faulty>& t) { t.Method("Fail", &Faulty::Fail); }

    // Start and Update read it, so it has to be set before the first frame.
    std::string failIn;
    bool reachedAfter = false;

    void Start() override {
        if (failIn == "condition") StartRoutine(ConditionFails());
        if (failIn == "routine") StartRoutine(BodyFails());
        if (failIn == "awaited routine") StartRoutine(AwaitsAFailingOne());
        // The interval of 0.01 s is shorter than a frame of 1/60 s, so the call comes due again in
        // each frame.
        if (failIn == "scheduled call") InvokeRepeating("Fail", 0, 0.01);
    }
    void Update() override {
        if (failIn == "Update") throw std::runtime_error("update fault");
    }
    void Fail() { throw std::runtime_error("call fault"); }

  private:
    Routine ConditionFails() {
        // The return type is spelled out because a lambda that just throws would otherwise return
        // void, which is no condition.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("condition fault"); });
        reachedAfter = true;
    }
    Routine BodyFails() {
        // The wait puts the throw into a later resumption, outside the StartRoutine call.
        co_await NextFrame();
        throw std::runtime_error("routine fault");
    }
    Routine AwaitsAFailingOne() {
        // The exception passes through this co_await into the waiting routine, so the line below
        // is not reached and the failure is logged once, not once for each routine.
        co_await BodyFails();
        reachedAfter = true;
    }
};
VANTREK_REGISTER_COMPONENT(Faulty);

class FailsAtFrameBegin : public EngineSystem {
  public:
    void OnFrameBegin() override { throw std::runtime_error("system fault"); }
};

TEST(FrameFailures, AreLoggedWithTheirPlaceAndTheFrameGoesOn) {
    struct Case {
        const char* failIn;
        const char* logged;
        bool onlyOnce;  // a routine ends with its failure; a hook or a repeating call fails every time
    };
    const Case cases[] = {
        {"Update", "Faulty on /Faulty: Update failed: update fault", false},
        {"condition", "Faulty on /Faulty: routine failed: condition fault", true},
        {"routine", "Faulty on /Faulty: routine failed: routine fault", true},
        {"awaited routine", "Faulty on /Faulty: routine failed: routine fault", true},
        {"scheduled call", "scheduled call Faulty.Fail failed: call fault", false},
        {"system", "OnFrameBegin of an engine system failed: system fault", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failIn);
        ExpectLoggedError expected(c.logged);
        World world;
        int frameEnds = 0;
        if (std::string(c.failIn) == "system") world.AddSystem(std::make_unique<FailsAtFrameBegin>());
        world.AddSystem(std::make_unique<FrameEnds>(frameEnds));
        auto* faulty = world.CreateObject("Faulty")->AddComponent<Faulty>();
        faulty->failIn = c.failIn;
        // The journal is shared by all Probes and outlives the world, so entries of the case
        // before would spoil the count.
        Probe::journal().clear();
        auto* healthy = world.CreateObject("Healthy")->AddComponent<Probe>();
        healthy->label = "healthy";
        // Scheduled once without delay; a count of 1 shows that scheduled calls still run when
        // another one throws.
        healthy->Invoke("Count", 0);

        for (int i = 0; i < 5; ++i)
            EXPECT_NO_THROW(world.Frame(1.0 / 60));
        EXPECT_EQ(frameEnds, 5);
        EXPECT_EQ(std::count(Probe::journal().begin(), Probe::journal().end(), "healthy.Update"), 5);
        EXPECT_EQ(healthy->count, 1);
        EXPECT_FALSE(faulty->reachedAfter);
        if (c.onlyOnce) {
            EXPECT_EQ(expected.count(), 1);
            // A failed routine must also be taken off the world's list, not just logged.
            EXPECT_EQ(world.routineCount(), 0u);
        } else {
            EXPECT_GE(expected.count(), 4);
        }
    }
}

}  // namespace
}  // namespace vantrek
