#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vantrek::score {

// Token buckets by key (an address, a device): `rate` requests a second on average, bursts of up to
// `burst`. Keys idle long enough to have refilled are forgotten, so the table does not grow without end.
class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double rate, double burst);

    // True when the key may go on; otherwise `retryAfter` says how long until it may.
    bool Allow(const std::string& key, Clock::time_point now, std::chrono::seconds& retryAfter);
    // A rate of 0 turns the limit off.
    bool enabled() const { return rate_ > 0; }

  private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    void ForgetIdle(Clock::time_point now);

    double rate_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

}  // namespace vantrek::score
