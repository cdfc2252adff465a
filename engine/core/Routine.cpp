/*
 * Drives coroutines that wait across frames. Awaiting one of the wait functions stores a
 * RoutineWait in the routine's promise, and Step resumes the body once the world's clock, step
 * counter or condition says that wait is over. An awaited routine becomes the child of its
 * parent's promise, and Step advances the child before the parent.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace vantrek {

bool Routine::await_suspend(Handle parent) {
    // Held by the parent before its first step, so that a child that fails there is freed with it.
    auto& p = parent.promise();
    p.child = Release();
    p.wait = RoutineWait{RoutineWait::Kind::child, 0, 0, {}};
    // True leaves the parent suspended until a later Step finishes the child. A child that ends
    // without waiting is freed here, and false lets the parent go on at once.
    if (!Step(p.child)) return true;
    p.child.destroy();
    p.child = {};
    p.wait = {};
    return false;
}

namespace {
bool WaitIsOver(RoutineWait& wait) {
    const Clock& clock = World::Current()->clock();
    switch (wait.kind) {
        case RoutineWait::Kind::none:
            return true;
        case RoutineWait::Kind::gameSeconds:
            return Clock::Reached(wait.until, clock.time);
        case RoutineWait::Kind::realSeconds:
            return Clock::Reached(wait.until, clock.unscaledTime);
        case RoutineWait::Kind::nextFrame:
            return clock.frameCount > wait.afterFrame;
        case RoutineWait::Kind::fixedStep:
            return World::Current()->fixedStepCount() > wait.afterFrame;
        case RoutineWait::Kind::predicate:
            return wait.condition();
        // Step finishes the child and clears this wait before the parent's own wait is asked
        // about.
        case RoutineWait::Kind::child:
            return false;
    }
    return true;
}
}  // namespace

bool Routine::Step(Handle h) {
    auto& p = h.promise();
    if (p.child) {
        if (!Step(p.child)) return false;
        p.child.destroy();
        p.child = {};
        p.wait = {};
    }
    if (h.done()) return true;
    if (!WaitIsOver(p.wait)) return false;
    // Cleared before resuming, because the body stores its next wait during resume and clearing
    // afterwards would lose it.
    p.wait = {};
    h.resume();
    if (p.failure) std::rethrow_exception(std::exchange(p.failure, nullptr));
    return h.done();
}

// The deadline is fixed when this is called: at game time 12, 1.5 seconds wait until 13.5.
WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::gameSeconds, World::Current()->clock().time + seconds, 0, {}}};
}

WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {
        RoutineWait{RoutineWait::Kind::realSeconds, World::Current()->clock().unscaledTime + seconds, 0, {}}};
}

WaitAwaiter NextFrame() {
    return {RoutineWait{RoutineWait::Kind::nextFrame, 0, World::Current()->clock().frameCount, {}}};
}

WaitAwaiter NextFixedStep() {
    return {RoutineWait{RoutineWait::Kind::fixedStep, 0, World::Current()->fixedStepCount(), {}}};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::predicate, 0, 0, std::move(condition)}};
}

}  // namespace vantrek
