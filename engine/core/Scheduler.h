#pragma once

#include <cstdint>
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
    size_t size() const { return calls_.size(); }

    // Runs every call due at `now`, earliest first; a repeating call that fell several
    // intervals behind runs once per interval.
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
        int runsThisFrame = 0;
    };
    std::vector<Call> calls_;
    uint64_t nextSequence_ = 0;
};

}  // namespace vantrek
