#pragma once

#include <chrono>
#include <optional>

#include "engine/device/LocalDateTime.h"

namespace vantrek {

// The device's wall clock for local dates and times (daily missions, reward cool-downs). It follows the
// system clock until it is set; a set clock stands still, so a scripted run sees the same dates every time,
// and moves only when advanced. Advancing a clock that follows the system puts it ahead by that much.
class DeviceClock {
  public:
    LocalDateTime Now() const;
    void Set(const LocalDateTime& moment);
    void Advance(std::chrono::duration<double> amount) { offset += amount; }
    void FollowSystem();

  private:
    static std::chrono::local_seconds SystemNow();

    std::optional<std::chrono::local_seconds> setMoment;
    std::chrono::duration<double> offset{0};
};

}  // namespace vantrek
