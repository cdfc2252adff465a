/*
 * Checks the numeric base of the engine: fixed steps and frame times of the clock, random draws,
 * and rounding to whole numbers. The clock tests run a world frame by frame and read the results
 * from its clock and from a component that counts its fixed updates. The random tests seed the
 * shared generator first, so their sequences repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace vantrek {
namespace {

struct StepCounter : Component {
    VANTREK_COMPONENT(StepCounter)
    static void Reflect(ClassBuilder<StepCounter>&) {}
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed update the delta has to be the fixed step, not the length of the frame.
        seenDelta = Time::deltaTime();
    }
};
VANTREK_REGISTER_COMPONENT(StepCounter);

TEST(Clock, FixedStepsFollowGameTime) {
    World world;
    auto* counter = world.CreateObject("G")->AddComponent<StepCounter>();
    world.Frame(1.0 / 60);  // Start
    counter->steps = 0;
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0 / 60);
    // The first frame's 1/60 s is less than a step of 0.02 s and is carried over. After 61 frames
    // 1.0167 s have passed, which is 50 whole steps.
    EXPECT_EQ(counter->steps, 50);
    EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
    world.clock().timeScale = 0.5;
    counter->steps = 0;
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0 / 60);
    // Half speed adds 0.5 s of game time, or 25 steps, on top of the remainder left over.
    EXPECT_EQ(counter->steps, 25);
    world.clock().timeScale = 0;
    counter->steps = 0;
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0 / 60);
    EXPECT_EQ(counter->steps, 0);
    // One starting frame and three runs of 60; frames and unscaled time go on counting at scale 0.
    EXPECT_EQ(world.clock().frameCount, 181);
    EXPECT_NEAR(world.clock().unscaledTime, 181.0 / 60, 1e-9);
}

TEST(Clock, TheGameTimeOfOneFrameIsCappedAtEveryTimeScale) {
    struct Case {
        double timeScale;
        double realDelta;
        double gameDelta;
    };
    // The cap of 1/3 s holds both before and after scaling: a real frame of 1 s at scale 0.5 gives
    // 1/6, and 1/60 s at scale 100 gives 1/3.
    const Case cases[] = {
        {1, 0.5, 1.0 / 3}, {100, 0.5, 1.0 / 3}, {100, 1.0 / 60, 1.0 / 3}, {2, 0.1, 0.2}, {0.5, 1, 1.0 / 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", frame " << c.realDelta);
        World world;
        world.clock().timeScale = c.timeScale;
        world.Frame(c.realDelta);
        EXPECT_DOUBLE_EQ(world.clock().deltaTime, c.gameDelta);
        EXPECT_DOUBLE_EQ(world.clock().unscaledDeltaTime, c.realDelta);
        // 0.2 s must count as 10 steps; the small addition keeps a quotient just under 10 from
        // being cut to 9. A frame of 1/3 s gives 16.
        EXPECT_EQ(world.fixedStepCount(), static_cast<int64_t>(c.gameDelta / Clock::kFixedDeltaTime + 1e-9));
    }
}

TEST(RandomDraws, IntegersExcludeTheUpperBoundFloatsIncludeBoth) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
}

TEST(RandomDraws, TheSameSeedGivesTheSameSequence) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[i]);
}

// 2.5 goes down to 2 and 3.5 up to 4, where rounding halves away from zero would give 3 and 4.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2}, {3.5, 4},
                                            {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
}

TEST(Rounding, BeyondTheRangeGivesTheNearestEndNeverAWrappedNumber) {
    constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
    struct Case {
        double value;
        int asInt;
        int64_t asInt64;
    };
    // Converting a double that does not fit is undefined in C++, so limits must be applied before
    // the cast. 2147483648.0 is one too many for int but fits int64_t, 9.3e18 exceeds both, and
    // NaN becomes 0.
    const Case cases[] = {
        {2147483647.0, 2147483647, 2147483647},
        {2147483648.0, 2147483647, 2147483648},
        {3e9, 2147483647, 3'000'000'000},
        {-2147483649.0, -2147483647 - 1, -2147483649},
        {9.3e18, 2147483647, kInt64Max},
        {-9.3e18, -2147483647 - 1, kInt64Min},
        {std::numeric_limits<double>::infinity(), 2147483647, kInt64Max},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.asInt) << c.value;
        EXPECT_EQ(Mathf::RoundToInt64(c.value), c.asInt64) << c.value;
    }
}

}  // namespace
}  // namespace vantrek
