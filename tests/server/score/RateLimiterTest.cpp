/*
 * Hands RateLimiter made-up points in time, so refills over a minute are checked without waiting.
 * Each key starts with a full burst.
 */
#include <gtest/gtest.h>

#include "server/score/RateLimiter.h"

namespace vantrek::score {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, ABurstPassesThenTheRateAndEachKeyHasItsOwnBucket) {
    // Two requests a second, with a burst of three.
    RateLimiter limiter(2, 3);
    RateLimiter::Clock::time_point t0{};
    std::chrono::seconds retry{};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Allow("phone", t0, retry)) << i;
    EXPECT_FALSE(limiter.Allow("phone", t0, retry));
    // The next request is possible after half a second, and the wait is given in whole seconds,
    // rounded up to 1.
    EXPECT_EQ(retry, 1s);
    EXPECT_TRUE(limiter.Allow("other", t0, retry));
    // Two a second: half a second later one more.
    EXPECT_TRUE(limiter.Allow("phone", t0 + 500ms, retry));
    EXPECT_FALSE(limiter.Allow("phone", t0 + 500ms, retry));
    // A long pause refills up to the burst, never more.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Allow("phone", t0 + 60s, retry)) << i;
    EXPECT_FALSE(limiter.Allow("phone", t0 + 60s, retry));
}

TEST(RateLimiter, ARetryAfterCoversTheWaitAtSlowRates) {
    RateLimiter limiter(0.1, 1);
    std::chrono::seconds retry{};
    RateLimiter::Clock::time_point t0{};
    EXPECT_TRUE(limiter.Allow("a", t0, retry));
    EXPECT_FALSE(limiter.Allow("a", t0, retry));
    // At 0.1 a second one request takes 10 s to earn, and waiting exactly that long is enough.
    EXPECT_EQ(retry, 10s);
    EXPECT_TRUE(limiter.Allow("a", t0 + retry, retry));
}

// Even a burst of 1 does not hold anything back here.
TEST(RateLimiter, ARateOfZeroIsNoLimit) {
    RateLimiter limiter(0, 1);
    std::chrono::seconds retry{};
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(limiter.Allow("a", {}, retry));
}

}  // namespace
}  // namespace vantrek::score
