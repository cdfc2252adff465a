/*
 * Checks how the desktop options turn a command line into the seed of a launch: a varying one by
 * default, the given one with --seed, and 1 for a --screenshots tour without it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "apps/vantrek/DesktopOptions.h"

namespace vantrek {
namespace {

DesktopOptions Launch(std::vector<std::string> words) {
    words.insert(words.begin(), "vantrek");
    // argv points into the strings of words, so the program name has to be inserted before this: a
    // later insertion could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    return DesktopOptions::Parse(static_cast<int>(argv.size()), argv.data(), "content");
}

TEST(DesktopLaunchSeed, EveryLaunchOfAPlayerMeetsNewDice) {
    std::set<uint32_t> seeds;
    for (int launch = 0; launch < 8; ++launch)
        seeds.insert(Launch({}).LaunchSeed());
    // Eight draws of 32 bits: all alike only if the seed is fixed.
    EXPECT_GT(seeds.size(), 1u);
}

TEST(DesktopLaunchSeed, AGivenSeedOrATourPlaysTheSameDice) {
    const struct {
        std::vector<std::string> words;
        uint32_t seed;
    } cases[] = {
        {{"--seed", "7"}, 7},
        {{"--seed", "4294967295"}, 4294967295u},
        {{"--screenshots", "shots"}, 1},
        {{"--screenshots", "shots", "--seed", "9"}, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Launch(c.words).LaunchSeed(), c.seed) << c.words.front();
}

// 4294967296 is one more than the largest 32-bit value, which the test above accepts.
TEST(DesktopLaunchSeed, ASeedOutOfRangeIsRefused) {
    for (const char* bad : {"-1", "4294967296", "seven"})
        EXPECT_THROW(Launch({"--seed", bad}), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace vantrek
