#pragma once

#include <chrono>
#include <cstddef>

namespace vantrek::relay {

// How much one player may send: a bucket of messages and one of bytes, refilled every second, so a
// short burst (a picture, the start handshake) passes while a flood does not.
struct RateLimits {
    double messagesPerSecond = 120;
    double messageBurst = 240;
    double bytesPerSecond = 160 * 1024;
    double byteBurst = 256 * 1024;
};

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(const RateLimits& limits, Clock::time_point now);
    // Takes one message of `bytes` from the buckets; false, taking nothing, when it would overdraw them.
    bool Admit(std::size_t bytes, Clock::time_point now);

  private:
    const RateLimits* limits_;
    double messages_;
    double bytes_;
    Clock::time_point last_;
};

}  // namespace vantrek::relay
