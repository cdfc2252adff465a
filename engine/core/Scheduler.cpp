#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace vantrek {

namespace {
// A repeating call cannot run more often than this within one frame.
constexpr int kMaxCatchUp = 1000;
}  // namespace

void Scheduler::Add(Component& target, const MethodInfo& method, double due, double interval, Json argument) {
    calls_.push_back(
        Call{Ref<Component>(&target), &method, due, interval, std::move(argument), nextSequence_++});
}

void Scheduler::Cancel(const Component& target) {
    for (Call& c : calls_)
        if (c.target.Get() == &target) c.cancelled = true;
}

void Scheduler::Cancel(const Component& target, const std::string& method) {
    for (Call& c : calls_)
        if (c.target.Get() == &target && c.method->name == method) c.cancelled = true;
}

bool Scheduler::IsScheduled(const Component& target) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.target.Get() == &target; });
}

bool Scheduler::IsScheduled(const Component& target, const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target.Get() == &target && c.method->name == method;
    });
}

void Scheduler::RunDue(double now) {
    for (Call& c : calls_)
        c.runsThisFrame = 0;
    while (true) {
        // Pick the earliest due call each time: a call may add, cancel or reschedule others.
        auto next = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            if (it->cancelled || !it->target || it->due > now || it->runsThisFrame >= kMaxCatchUp) continue;
            if (next == calls_.end() || it->due < next->due ||
                (it->due == next->due && it->sequence < next->sequence))
                next = it;
        }
        if (next == calls_.end()) break;
        Component* target = next->target.Get();
        const MethodInfo* method = next->method;
        Json argument = next->argument;
        ++next->runsThisFrame;
        if (next->interval > 0) {
            next->due += next->interval;
        } else {
            next->cancelled = true;
        }
        try {
            method->Invoke(target, argument.is_null() ? std::vector<Json>{} : std::vector<Json>{argument});
        } catch (const std::exception& e) {
            Log::Error("scheduled call ", target->classInfo().name, ".", method->name, " failed: ", e.what());
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.target; });
}

}  // namespace vantrek
