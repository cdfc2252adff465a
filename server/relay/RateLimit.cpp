/*
 * Refills a message bucket and a byte bucket from the time passed since the last call, then
 * charges both for one message or neither.
 */
#include "server/relay/RateLimit.h"

#include <algorithm>

namespace vantrek::relay {

// Both buckets start full. `limits` is kept by pointer and must outlive the limiter.
RateLimiter::RateLimiter(const RateLimits& limits, Clock::time_point now)
    : limits_(&limits), messages_(limits.messageBurst), bytes_(limits.byteBurst), last_(now) {}

bool RateLimiter::Admit(std::size_t bytes, Clock::time_point now) {
    double seconds = std::chrono::duration<double>(now - last_).count();
    if (seconds > 0) {
        messages_ = std::min(limits_->messageBurst, messages_ + seconds * limits_->messagesPerSecond);
        bytes_ = std::min(limits_->byteBurst, bytes_ + seconds * limits_->bytesPerSecond);
        last_ = now;
    }
    auto size = static_cast<double>(bytes);
    if (messages_ < 1 || bytes_ < size) return false;
    messages_ -= 1;
    bytes_ -= size;
    return true;
}

}  // namespace vantrek::relay
