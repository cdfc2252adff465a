/*
 * Runs component methods at a later time, once or repeatedly. Waiting calls sit in a heap ordered
 * by due time; RunDue pops those that are due, holds each in running_ while its method runs, and
 * puts repeating ones back. Calls added during a pass collect in arriving_ and join the heap at
 * its end. Cancelling only marks a call, and marked ones are dropped when they come up or in a
 * sweep.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vantrek {

namespace {
// A repeating call cannot run more often than this within one pass.
constexpr int kMaxCatchUp = 1000;
}  // namespace

// The standard heap keeps its greatest element in front, so "greater" here means later. Calls due
// at the same time run in the order they were added, by sequence.
bool Scheduler::RunsAfter(const Call& a, const Call& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

void Scheduler::Add(Component& target, const MethodInfo& method, double due, double interval, Json argument) {
    Call call{Ref<Component>(&target), &method, due, interval, std::move(argument), nextSequence_++};
    // A call added by a running method waits for the next pass even if already due, so a method
    // that schedules itself without delay cannot keep RunDue looping.
    if (inPass_)
        arriving_.push_back(std::move(call));
    else
        Push(std::move(call));
}

void Scheduler::Push(Call call) {
    queue_.push_back(std::move(call));
    std::push_heap(queue_.begin(), queue_.end(), RunsAfter);
}

template <class Match>
void Scheduler::CancelWhere(Match&& match) {
    for (Call& c : queue_) {
        // Skipping calls already marked keeps cancelledInQueue_ exact. Only queue_ is counted:
        // RunDue discards marked arrivals, and a marked running call is not requeued.
        if (c.cancelled || !match(c)) continue;
        c.cancelled = true;
        ++cancelledInQueue_;
    }
    for (Call& c : arriving_)
        if (match(c)) c.cancelled = true;
    if (running_ && match(*running_)) running_->cancelled = true;
    if (!inPass_) DropCancelled();
}

template <class Test>
bool Scheduler::AnyWaiting(Test&& test) const {
    auto waiting = [&](const Call& c) { return !c.cancelled && c.target && test(c); };
    return std::any_of(queue_.begin(), queue_.end(), waiting) ||
           std::any_of(arriving_.begin(), arriving_.end(), waiting) || (running_ && waiting(*running_));
}

void Scheduler::Cancel(const Component& target) {
    CancelWhere([&](const Call& c) { return c.target.Get() == &target; });
}

void Scheduler::Cancel(const Component& target, const std::string& method) {
    CancelWhere([&](const Call& c) { return c.target.Get() == &target && c.method->name == method; });
}

bool Scheduler::IsScheduled(const Component& target) const {
    return AnyWaiting([&](const Call& c) { return c.target.Get() == &target; });
}

bool Scheduler::IsScheduled(const Component& target, const std::string& method) const {
    return AnyWaiting([&](const Call& c) { return c.target.Get() == &target && c.method->name == method; });
}

size_t Scheduler::size() const {
    auto waiting = [](const Call& c) { return !c.cancelled && c.target; };
    return std::count_if(queue_.begin(), queue_.end(), waiting) +
           std::count_if(arriving_.begin(), arriving_.end(), waiting);
}

void Scheduler::RunDue(double now) {
    inPass_ = true;
    while (std::optional<Call> next = PopDue(now)) {
        running_ = std::move(next);
        Run(*running_);
        Call done = std::move(*running_);
        running_.reset();
        // A repeating call returns to the heap within the pass and may run again: due at 0.25 with
        // interval 0.25 and now 0.8, it runs for 0.25, 0.5 and 0.75, then waits for 1.0.
        if (!done.cancelled && done.target) Requeue(std::move(done), now);
    }
    inPass_ = false;
    for (Call& c : arriving_)
        if (!c.cancelled) Push(std::move(c));
    arriving_.clear();
    DropCancelled();
}

std::optional<Scheduler::Call> Scheduler::PopDue(double now) {
    while (!queue_.empty() && Clock::Reached(queue_.front().due, now)) {
        std::pop_heap(queue_.begin(), queue_.end(), RunsAfter);
        Call call = std::move(queue_.back());
        queue_.pop_back();
        if (call.cancelled) {
            --cancelledInQueue_;
            continue;
        }
        // A call whose component is gone is dropped here without running.
        if (call.target) return call;
    }
    return std::nullopt;
}

void Scheduler::Run(Call& call) {
    // Settled before the call, so that the method sees itself as still invoking only when it repeats.
    ++call.runsThisPass;
    // Counting from the previous due time rather than from now keeps late passes from shifting the
    // rhythm.
    if (call.interval > 0)
        call.due += call.interval;
    else
        call.cancelled = true;
    Component* target = call.target.Get();
    try {
        call.method->Invoke(target,
                            call.argument.is_null() ? std::vector<Json>{} : std::vector<Json>{call.argument});
    } catch (...) {
        Log::Error("scheduled call ", target->classInfo().name, ".", call.method->name,
                   " failed: ", DescribeCurrentException());
    }
}

void Scheduler::Requeue(Call call, double now) {
    // A call at its catch-up limit goes on in the next pass.
    const bool dueAgain = Clock::Reached(call.due, now);
    // With interval 0.25, first due at 0 and now 400, the call stops after 1000 runs with due at
    // 250. Going through arriving_ keeps PopDue from finding it again in this pass.
    if (dueAgain && call.runsThisPass >= kMaxCatchUp) {
        call.runsThisPass = 0;
        arriving_.push_back(std::move(call));
        return;
    }
    if (!dueAgain) call.runsThisPass = 0;
    Push(std::move(call));
}

void Scheduler::DropCancelled() {
    // Cancelled calls wait in the queue until they come up; they are swept out once they are half of it.
    if (cancelledInQueue_ == 0 || cancelledInQueue_ * 2 < queue_.size()) return;
    std::erase_if(queue_, [](const Call& c) { return c.cancelled; });
    std::make_heap(queue_.begin(), queue_.end(), RunsAfter);
    cancelledInQueue_ = 0;
}

}  // namespace vantrek
