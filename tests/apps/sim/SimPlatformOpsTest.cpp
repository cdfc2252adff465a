/*
 * Sends preference and clock ops to the simulator and checks the answers by their index in the
 * list of lines. The preference tests follow an entry through writing, reading and deleting within
 * one run, then across two runs that share a data directory. The clock test walks one clock
 * through a chain of changes, so a later expected time builds on the ones before it.
 */
#include <gtest/gtest.h>

#include "tests/support/SimProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

using test::RunSimulator;

TEST(SimPlatformOps, ReadsWritesAndDeletesRawPreferenceEntries) {
    auto run = RunSimulator({
        R"({"op":"prefs","key":"SaveCoin"})",
        R"({"op":"prefs-set","key":"SaveCoin","value":"120","type":"string"})",
        R"({"op":"prefs-set","key":"SaveTotalUseGame","value":3,"type":"int"})",
        R"({"op":"prefs","key":"SaveCoin"})",
        R"({"op":"prefs","key":"SaveTotalUseGame"})",
        R"({"op":"prefs-delete","key":"SaveCoin"})",
        R"({"op":"prefs","key":"SaveCoin"})",
        R"({"op":"prefs-set","key":"SaveCoin","value":5,"type":"string"})",
    });
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 8u);
    // A key that was never written is no error: the answer is ok, with null for both value and
    // type.
    EXPECT_EQ(run.answers[0], (Json{{"ok", true}, {"value", nullptr}, {"type", nullptr}}));
    EXPECT_EQ(run.answers[3], (Json{{"ok", true}, {"value", "120"}, {"type", "string"}}));
    EXPECT_EQ(run.answers[4], (Json{{"ok", true}, {"value", 3}, {"type", "int"}}));
    EXPECT_EQ(run.answers[6]["value"], nullptr);
    // The number 5 declared as "string" is refused, not converted to "5".
    EXPECT_FALSE(run.answers[7]["ok"].get<bool>());
}

TEST(SimPlatformOps, PreferencesOutliveTheRunInTheDataDirectory) {
    test::TempDirectory data;
    // Both runs get the same directory, which has to exist until the second one has read it.
    std::vector<std::string> arguments{"--data-dir", data.path().string()};
    auto first = RunSimulator({R"({"op":"prefs-set","key":"SaveKey","value":"4"})"}, arguments);
    ASSERT_EQ(first.exitStatus, 0) << first.standardError;
    auto second = RunSimulator({R"({"op":"prefs","key":"SaveKey"})"}, arguments);
    ASSERT_EQ(second.answers.size(), 1u);
    EXPECT_EQ(second.answers[0]["value"], "4");
}

TEST(SimPlatformOps, TheClockStartsAtNowAndIsSetAndAdvanced) {
    auto run = RunSimulator(
        {
            R"({"op":"clock"})",
            R"({"op":"clock","advance":90})",
            R"({"op":"clock","set":"2027-01-31T23:59:00","advance":120})",
            R"({"op":"clock","set":"2027-02-30T00:00:00"})",
            R"({"op":"clock","set":"9999-12-31T23:59:00","advance":59})",
            R"({"op":"clock","advance":1})",
            R"({"op":"clock"})",
        },
        {"--now", "2026-12-31T23:59:00"});
    ASSERT_EQ(run.answers.size(), 7u);
    EXPECT_EQ(run.answers[0]["now"], "2026-12-31T23:59:00");
    // 90 seconds after 23:59:00 is 00:00:30 on the next day, which here also changes the month and
    // the year.
    EXPECT_EQ(run.answers[1]["now"], "2027-01-01T00:00:30");
    // The set is applied before the advance: 23:59:00 on January 31 plus 120 seconds gives
    // 00:01:00 on February 1.
    EXPECT_EQ(run.answers[2]["now"], "2027-02-01T00:01:00");
    // February 2027 has 28 days, so the 30th is refused and not carried over into March.
    EXPECT_FALSE(run.answers[3]["ok"].get<bool>());
    // The last second the clock can show; one more is refused and leaves it there.
    EXPECT_EQ(run.answers[4]["now"], "9999-12-31T23:59:59");
    EXPECT_FALSE(run.answers[5]["ok"].get<bool>());
    EXPECT_EQ(run.answers[6]["now"], "9999-12-31T23:59:59");
}

}  // namespace
}  // namespace vantrek
