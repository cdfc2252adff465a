#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace vantrek::relay {

// An error line for a failure that can come thousands of times a second (an accept that finds no free
// descriptor, a thread whose every pass throws): the first is written at once, the ones after it are
// counted and written at most once a second, with their number.
class RepeatedFailureLog {
  public:
    using Clock = std::chrono::steady_clock;

    // `what` opens every line: "relay: WebSocket accept failed".
    explicit RepeatedFailureLog(std::string what, LogLevel level = LogLevel::error);

    void Failed(std::string_view why, Clock::time_point now = Clock::now());

  private:
    std::string what_;
    LogLevel level_;
    Clock::time_point nextLine_{};
    std::uint64_t unwritten_ = 0;
};

}  // namespace vantrek::relay
