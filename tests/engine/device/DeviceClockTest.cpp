/*
 * Checks the device clock in its two modes, set to a given moment or following the system, and the
 * parser for the moments it is set to. A set clock moves only when a test advances it, which makes
 * the calendar sums repeatable. The system mode is compared with the C library's local time.
 */
#include "engine/device/DeviceClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace vantrek {
namespace {

using namespace std::chrono_literals;

TEST(DeviceClockTest, ASetClockStandsStillUntilAdvanced) {
    DeviceClock clock;
    clock.Set(*LocalDateTime::Parse("2026-12-31T23:59:30"));
    EXPECT_EQ(clock.Now().ToString(), "2026-12-31T23:59:30");
    EXPECT_EQ(clock.Now().ToString(), "2026-12-31T23:59:30");

    clock.Advance(45s);
    EXPECT_EQ(clock.Now(), (LocalDateTime{2027, 1, 1, 0, 0, 15}));
    // 59 days are the 31 of January and the 28 of February 2027, so the first of January becomes
    // the first of March.
    clock.Advance(std::chrono::hours(24 * 59));
    EXPECT_EQ(clock.Now().ToString(), "2027-03-01T00:00:15");
    clock.Advance(-std::chrono::hours(24));
    EXPECT_EQ(clock.Now().ToString(), "2027-02-28T00:00:15");

    clock.Set(*LocalDateTime::Parse("2028-02-28T12:00:00"));
    // 2028 is a leap year, so the day after 28 February is the 29th.
    clock.Advance(std::chrono::hours(24));
    EXPECT_EQ(clock.Now().ToString(), "2028-02-29T12:00:00");
}

TEST(DeviceClockTest, FollowsTheSystemClockUnlessSet) {
    DeviceClock clock;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime shown = clock.Now();
    // A second may tick between the two readings; the date and the minute almost never change with it.
    EXPECT_EQ(shown.year, local.tm_year + 1900);
    EXPECT_EQ(shown.month, local.tm_mon + 1);
    EXPECT_EQ(shown.day, local.tm_mday);
    EXPECT_NEAR(shown.hour * 60 + shown.minute, local.tm_hour * 60 + local.tm_min, 1);

    // Advancing also shifts a clock that follows the system. 400 days are longer than any year, so
    // the year must grow by at least one.
    clock.Advance(std::chrono::hours(24 * 400));
    EXPECT_GE(clock.Now().year, local.tm_year + 1901);
    clock.FollowSystem();
    EXPECT_EQ(clock.Now().year, local.tm_year + 1900);
}

TEST(LocalDateTimeTest, ParsesOnlyWellFormedMoments) {
    EXPECT_EQ(LocalDateTime::Parse("2026-07-04T09:05:01"), (LocalDateTime{2026, 7, 4, 9, 5, 1}));
    EXPECT_EQ(LocalDateTime::Parse("2024-02-29T00:00:00"), (LocalDateTime{2024, 2, 29, 0, 0, 0}));
    for (const char* text :
         {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-01-01T24:00:00", "2026-01-01T12:60:00",
          "2026-01-01 12:00:00", "2026-1-01T12:00:00", "2026-01-01T12:00:00Z", "2026-01- 1T12:00:00", ""}) {
        EXPECT_EQ(LocalDateTime::Parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace vantrek
