#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace vantrek {

class Component;
struct MethodInfo;

// Calls of components' methods by name, due at a game time, once or at an interval.
class Scheduler {
  public:
    void Add(Component& target, const MethodInfo& method, double due, double interval,
             Json argument = nullptr);
    void Cancel(const Component& target);
    void Cancel(const Component& target, const std::string& method);
    bool IsScheduled(const Component& target) const;
    bool IsScheduled(const Component& target, const std::string& method) const;
    // Calls still to run.
    size_t size() const;

    // Runs every call due at `now`, earliest first; a repeating call that fell several intervals
    // behind runs once per interval. Calls scheduled meanwhile wait for a later pass, so a method
    // that schedules itself again at once cannot hold the frame.
    void RunDue(double now);

  private:
    struct Call {
        Ref<Component> target;
        const MethodInfo* method;
        double due;
        double interval;
        Json argument;
        uint64_t sequence;
        bool cancelled = false;
        int runsThisPass = 0;
    };
    static bool RunsAfter(const Call& a, const Call& b);
    void Push(Call call);
    // Takes the earliest call out; null when none is due or left.
    std::optional<Call> PopDue(double now);
    void Run(Call& call);
    void Requeue(Call call, double now);
    void DropCancelled();
    template <class Match>
    void CancelWhere(Match&& match);
    template <class Test>
    bool AnyWaiting(Test&& test) const;

    std::vector<Call> queue_;     // a heap, earliest due on top
    std::vector<Call> arriving_;  // scheduled during a pass; they join the queue after it
    std::optional<Call> running_;
    bool inPass_ = false;
    size_t cancelledInQueue_ = 0;
    uint64_t nextSequence_ = 0;
};

}  // namespace vantrek
