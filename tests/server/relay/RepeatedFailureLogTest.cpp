#include <gtest/gtest.h>

#include "server/relay/RepeatedFailureLog.h"
#include "tests/support/LoggedErrors.h"

namespace vantrek::test {
namespace {

using namespace std::chrono_literals;

TEST(RepeatedFailureLog, TheFirstIsWrittenAtOnceAndTheRestOnceASecondWithTheirCount) {
    relay::RepeatedFailureLog log("relay: accept failed");
    ExpectLoggedError first("relay: accept failed: Too many open files");
    ExpectLoggedError counted(
        "relay: accept failed (1000 times since the last such line): Too many open files");
    auto start = relay::RepeatedFailureLog::Clock::now();
    log.Failed("Too many open files", start);
    // A thousand more within the next second, as an accept that spins would fail: one line for them all.
    for (int i = 1; i <= 1000; ++i)
        log.Failed("Too many open files", start + i * 1ms);
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(counted.count(), 1);
}

}  // namespace
}  // namespace vantrek::test
