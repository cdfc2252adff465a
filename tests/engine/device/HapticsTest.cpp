/*
 * Checks that a pulse reaches each motor added and not yet removed, with its length held to a
 * range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/Haptics.h"

namespace vantrek {
namespace {

TEST(Haptics, EveryMotorFeelsEachPulseHeldToItsRangeUntilItIsRemoved) {
    std::vector<int> first, second;
    const int a = Haptics::AddMotor([&](int ms) { first.push_back(ms); });
    const int b = Haptics::AddMotor([&](int ms) { second.push_back(ms); });
    // The count is shared by the whole program, so only its growth is compared.
    const int before = Haptics::pulses();
    Haptics::Pulse(120);
    Haptics::Pulse(0);
    Haptics::Pulse(60000);
    Haptics::RemoveMotor(a);
    Haptics::Pulse(80);
    Haptics::RemoveMotor(b);
    // 0 is raised to 1 and 60000 cut to 5000.
    EXPECT_EQ(first, (std::vector<int>{120, 1, 5000}));
    EXPECT_EQ(second, (std::vector<int>{120, 1, 5000, 80}));
    EXPECT_EQ(Haptics::pulses(), before + 4);
    EXPECT_EQ(Haptics::lastMilliseconds(), 80);
}

}  // namespace
}  // namespace vantrek
