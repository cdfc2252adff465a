/*
 * Thins out repeated failures by count and time; it takes no lock of its own.
 */
#include "server/relay/RepeatedFailureLog.h"

namespace vantrek::relay {
namespace {
constexpr auto kLineInterval = std::chrono::seconds(1);
}  // namespace

RepeatedFailureLog::RepeatedFailureLog(std::string what, LogLevel level)
    : what_(std::move(what)), level_(level) {}

void RepeatedFailureLog::Failed(std::string_view why, Clock::time_point now) {
    ++unwritten_;
    if (now < nextLine_) return;
    nextLine_ = now + kLineInterval;
    std::string line = what_;
    // With failures at 0, 0.3, 0.6 and 1.2 s, the first and last are written, the last with "3
    // times".
    if (unwritten_ > 1) line += " (" + std::to_string(unwritten_) + " times since the last such line)";
    Log::Write(level_, line + ": " + std::string(why));
    unwritten_ = 0;
}

}  // namespace vantrek::relay
