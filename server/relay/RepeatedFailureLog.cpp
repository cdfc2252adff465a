#include "server/relay/RepeatedFailureLog.h"

#include "engine/core/Log.h"

namespace vantrek::relay {
namespace {
constexpr auto kLineInterval = std::chrono::seconds(1);
}  // namespace

RepeatedFailureLog::RepeatedFailureLog(std::string what) : what_(std::move(what)) {}

void RepeatedFailureLog::Failed(std::string_view why, Clock::time_point now) {
    ++unwritten_;
    if (now < nextLine_) return;
    nextLine_ = now + kLineInterval;
    if (unwritten_ == 1) {
        Log::Error(what_, ": ", why);
    } else {
        Log::Error(what_, " (", unwritten_, " times since the last such line): ", why);
    }
    unwritten_ = 0;
}

}  // namespace vantrek::relay
