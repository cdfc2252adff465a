#include "engine/device/DeviceClock.h"

#include <ctime>

namespace vantrek {

LocalDateTime DeviceClock::Now() const {
    std::chrono::local_seconds base = setMoment ? *setMoment : SystemNow();
    return LocalDateTime::FromSeconds(std::chrono::floor<std::chrono::seconds>(base + offset));
}

void DeviceClock::Set(const LocalDateTime& moment) {
    setMoment = moment.ToSeconds();
    offset = {};
}

void DeviceClock::FollowSystem() {
    setMoment.reset();
    offset = {};
}

std::chrono::local_seconds DeviceClock::SystemNow() {
    // g++ 12 has no time-zone database in <chrono>, so the C library does the local conversion.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec}
        .ToSeconds();
}

}  // namespace vantrek
