/*
 * Refills a key's bucket from the time since its last call, then takes one token or refuses; one
 * mutex covers every bucket.
 */
#include "server/score/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace vantrek::score {

RateLimiter::RateLimiter(double rate, double burst) : rate_(rate), burst_(std::max(burst, 1.0)) {}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now, std::chrono::seconds& retryAfter) {
    if (!enabled()) return true;
    std::lock_guard lock(mutex_);
    ForgetIdle(now);
    auto [found, added] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& bucket = found->second;
    double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(elapsed, 0.0) * rate_);
    bucket.updated = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return true;
    }
    // Rounded up to whole seconds: at rate 2 with 0.5 tokens left, 0.25 s becomes 1.
    retryAfter = std::chrono::seconds(static_cast<int64_t>(std::ceil((1 - bucket.tokens) / rate_)));
    return false;
}

void RateLimiter::ForgetIdle(Clock::time_point now) {
    // Longer than a refill from empty, so a forgotten key comes back with the same full bucket.
    auto refill = std::chrono::duration<double>(burst_ / rate_ + 1);
    if (now - lastSweep_ < refill && buckets_.size() < 100'000) return;
    lastSweep_ = now;
    std::erase_if(buckets_, [&](const auto& entry) { return now - entry.second.updated > refill; });
}

}  // namespace vantrek::score
