/*
 * Checks how routines wait, nest, stop and free what they hold. The routines of Walker write their
 * steps into a list, and the fixture runs frames of 1/60 s and compares that list with what should
 * have happened by then. Two small guard types show through their destructors when a routine's
 * frame is freed. A routine belongs to the component that started it, so several tests end it by
 * hiding or destroying the object.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace vantrek {
namespace {

// Writes each step of its routines into `steps`.
class Walker : public Component {
    VANTREK_COMPONENT(Walker)
    static void Reflect(ClassBuilder<Walker>&) {}

    std::vector<std::string> steps;
    bool gate = false;

    Routine GameSeconds() {
        steps.push_back("begin");
        co_await WaitForSeconds(0.5);
        steps.push_back("after 0.5 s");
    }
    Routine RealSeconds() {
        co_await WaitForSecondsRealtime(0.5);
        steps.push_back("after 0.5 real s");
    }
    Routine Frames() {
        co_await NextFrame();
        steps.push_back("frame");
        co_await NextFixedStep();
        steps.push_back("fixed");
    }
    Routine Gate() {
        // The condition reads gate through this, so the walker has to be alive whenever it is
        // asked.
        co_await WaitUntil([this] { return gate; });
        steps.push_back("gate open");
    }
    Routine Inner() {
        co_await WaitForSeconds(0.1);
        steps.push_back("inner");
    }
    Routine Outer() {
        co_await Inner();
        steps.push_back("outer");
    }
    Routine Holding(bool& freed) {
        // Lives in the routine's frame. No test runs for 100 s, so the flag is set by freeing the
        // frame and not by reaching the end.
        FrameSentinel sentinel{freed};
        co_await WaitForSeconds(100);
    }
    Routine AwaitingHolding(bool& freed) { co_await Holding(freed); }
    Routine Marked() {
        StepOnExit mark{*this};
        co_await WaitForSeconds(100);
    }
    Routine HidesItsObjectAtOnce() {
        // Runs before the first wait, and so while StartRoutine is still at work on this routine.
        gameObject().SetActive(false);
        co_await NextFrame();
        steps.push_back("went on while hidden");
    }

  private:
    // Sets its flag when the routine frame that holds it is freed.
    struct FrameSentinel {
        bool& freed;
        ~FrameSentinel() { freed = true; }
    };
    // Notes on its walker when the routine's frame lets go of it, as a guard that restores state does.
    struct StepOnExit {
        Walker& walker;
        // Writes to the walker, so the routine's frame has to be freed while the component still
        // exists.
        ~StepOnExit() { walker.steps.push_back("exit"); }
    };
};
VANTREK_REGISTER_COMPONENT(Walker);

class Routines : public ::testing::Test {
  protected:
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(1.0 / 60);
    }
    World world;
    // This and the next member are built from the ones above them, so the order of the three
    // matters.
    GameObject* object = world.CreateObject("G");
    Walker* walker = object->AddComponent<Walker>();
};

TEST_F(Routines, StartRunsToTheFirstWaitAndGameSecondsStopWithTheClock) {
    walker->StartRoutine(walker->GameSeconds());
    // No frame has run yet: "begin" was written within StartRoutine.
    EXPECT_EQ(walker->steps, (std::vector<std::string>{"begin"}));
    world.clock().timeScale = 0;
    RunFrames(60);
    EXPECT_EQ(walker->steps.size(), 1u);
    world.clock().timeScale = 1;
    // 31 frames are about 0.517 s, one more than the 30 that come to exactly 0.5 s, so rounding
    // cannot decide the result.
    RunFrames(31);
    EXPECT_EQ(walker->steps.back(), "after 0.5 s");
}

TEST_F(Routines, RealSecondsRunWhilePaused) {
    walker->StartRoutine(walker->RealSeconds());
    world.clock().timeScale = 0;
    RunFrames(31);
    EXPECT_EQ(walker->steps, (std::vector<std::string>{"after 0.5 real s"}));
}

TEST_F(Routines, FrameAndFixedStepWaits) {
    walker->StartRoutine(walker->Frames());
    EXPECT_TRUE(walker->steps.empty());
    RunFrames(1);
    EXPECT_EQ(walker->steps, (std::vector<std::string>{"frame"}));
    RunFrames(2);
    EXPECT_EQ(walker->steps, (std::vector<std::string>{"frame", "fixed"}));
}

TEST_F(Routines, PredicateAndNestedRoutines) {
    walker->StartRoutine(walker->Gate());
    walker->StartRoutine(walker->Outer());
    // Three frames are 0.05 s, short of the 0.1 s Inner waits, and the gate is shut. The four
    // after it make about 0.117 s, enough for Inner to end and Outer to go on behind it.
    RunFrames(3);
    EXPECT_TRUE(walker->steps.empty());
    walker->gate = true;
    RunFrames(4);
    EXPECT_EQ(walker->steps, (std::vector<std::string>{"gate open", "inner", "outer"}));
}

TEST_F(Routines, StopWhenTheObjectGoesInactiveOrByRequest) {
    walker->StartRoutine(walker->Gate());
    RoutineId id = walker->StartRoutine(walker->GameSeconds());
    walker->StopRoutine(id);
    // Going inactive ends the waiting Gate routine for good. Switching the object on again and
    // opening the gate must not bring it back, nor may the stopped GameSeconds write its second
    // step in the 60 frames.
    object->SetActive(false);
    object->SetActive(true);
    walker->gate = true;
    RunFrames(60);
    EXPECT_EQ(walker->steps, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Routines, StoppingARoutineFreesTheRoutineItAwaits) {
    bool freed = false;
    walker->StartRoutine(walker->AwaitingHolding(freed));
    walker->StopAllRoutines();
    // The check comes after a frame, so the test does not ask for the memory to be freed within
    // StopAllRoutines itself.
    RunFrames(1);
    EXPECT_TRUE(freed);
}

TEST_F(Routines, StopWhenTheirFirstStepMakesTheObjectInactive) {
    walker->StartRoutine(walker->HidesItsObjectAtOnce());
    // Makes the object active again before the first frame, so a routine that had merely been
    // paused would go on and write its step.
    object->SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(walker->steps.empty());
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Routines, LetGoOfTheirLocalsWhileTheirComponentIsStillThere) {
    walker->StartRoutine(walker->Marked());
    Ref<Walker> handle(walker);
    // The waiting routine holds a guard that writes to the walker as it goes, so this destruction
    // covers the order of the two: first the routine's locals, then the component.
    world.Destroy(object);
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Routines, EndWithTheirComponent) {
    walker->StartRoutine(walker->Gate());
    world.Destroy(object);
    RunFrames(1);
    EXPECT_EQ(world.routineCount(), 0u);
}

}  // namespace
}  // namespace vantrek
