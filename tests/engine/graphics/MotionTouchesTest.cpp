/*
 * Checks small visual components that move with game time: spinners, a fence of pulsing lamps and
 * a sky with clouds. Each test builds a world, sets a component's fields, advances the world in
 * frames of a sixtieth of a second and compares the result with a sum done by hand. Setting the
 * clock's timeScale to zero shows that the motion follows game time and not the number of frames.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/graphics/LightFence.h"
#include "engine/graphics/SkyDome.h"
#include "engine/graphics/Spinner.h"
#include "game/visual/RotateZModels.h"

namespace vantrek {
namespace {

void Advance(World& world, double seconds) {
    for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
        world.Frame(1.0 / 60);
}

TEST(Spinner, TurnsAboutItsAxisOnGameTimeAndStopsAtItsRestPose) {
    World world;
    auto* coin = world.CreateObject("Coin")->AddComponent<Spinner>();
    coin->speedRotate = 90;
    Advance(world, 0.5);
    // 90 degrees a second for half a second is 45. The angle between the rotations is compared
    // because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(Quaternion::Angle(coin->transform().localRotation, Quaternion::Euler(0, 45, 0)), 0, 0.5f);
    world.clock().timeScale = 0;
    Advance(world, 0.5);
    EXPECT_NEAR(Quaternion::Angle(coin->transform().localRotation, Quaternion::Euler(0, 45, 0)), 0, 0.5f);
    coin->originAngle = {0, 10, 0};
    coin->StopRotate();
    EXPECT_EQ(coin->transform().localRotation, Quaternion::Euler(0, 10, 0));
}

TEST(RotateZModels, StartsStillAndTurnsABoardAboutItsZAxisWhenStarted) {
    World world;
    auto* board = world.CreateObject("Board")->AddComponent<RotateZModels>();
    // Set before StopRotate, which puts the board into this pose.
    board->originAngle = {50, -215, -10};
    board->StopRotate();
    Advance(world, 0.2);
    Quaternion rest = Quaternion::Euler(50, -215, -10);
    EXPECT_NEAR(Quaternion::Angle(board->transform().localRotation, rest), 0, 0.1f);
    board->StartRotate();
    Advance(world, 0.5);
    // The turn is multiplied on the right, so it goes about the board's own tilted z axis and not
    // the world's.
    EXPECT_NEAR(Quaternion::Angle(board->transform().localRotation, rest * Quaternion::Euler(0, 0, 50)), 0,
                0.5f);
    board->StopRotate();
    EXPECT_NEAR(Quaternion::Angle(board->transform().localRotation, rest), 0, 0.1f);
}

TEST(LightFence, AWaveOfLightRunsAlongTheLamps) {
    World world;
    auto* fence = world.CreateObject("Fence")->AddComponent<LightFence>();
    fence->length = 8;
    fence->spacing = 2;
    fence->waveLength = 8;
    fence->pulseSpeed = 1;
    fence->minGlow = 0.2f;
    // 8 / 2 = 4 gaps, so 5 lamps with one at each end.
    ASSERT_EQ(fence->lampCount(), 5);
    EXPECT_FLOAT_EQ(fence->GlowOf(0), 1);
    EXPECT_NEAR(fence->GlowOf(2), 0.2f, 1e-5);  // half a wave along: the trough
    // With pulseSpeed 1 a whole wave passes in a second, so 0.25 s moves the crest 8 / 4 = 2
    // units, one spacing.
    Advance(world, 0.25);                       // a quarter wave later the crest is at lamp 1
    EXPECT_NEAR(fence->GlowOf(1), 1, 1e-3);
    EXPECT_LT(fence->GlowOf(0), 1);
    for (int lamp = 0; lamp < fence->lampCount(); ++lamp) {
        EXPECT_GE(fence->GlowOf(lamp), 0.2f - 1e-5);
        EXPECT_LE(fence->GlowOf(lamp), 1 + 1e-5);
    }
}

TEST(SkyDome, CloudsAreLaidOutOnceAndTurnWithGameTime) {
    World world;
    auto* sky = world.CreateObject("MainCamera")->AddComponent<SkyDome>();
    ASSERT_EQ(sky->puffs().size(), static_cast<size_t>(sky->cloudCount * SkyDome::kPuffsPerCloud));
    for (const SkyDome::Puff& puff : sky->puffs())
        EXPECT_GT(puff.direction.y, 0) << "clouds hang above the horizon";
    sky->rotationSpeed = 10;
    Advance(world, 1);
    EXPECT_NEAR(sky->angle, 10, 0.01);
    world.clock().timeScale = 0;
    Advance(world, 1);
    EXPECT_NEAR(sky->angle, 10, 0.01);
    auto* twin = world.CreateObject("Twin")->AddComponent<SkyDome>();
    // The first sky has already turned by 10 degrees, so equal directions also show that the turn
    // is kept in the angle and not written into the puffs.
    EXPECT_EQ(twin->puffs().front().direction, sky->puffs().front().direction) << "one seed, one sky";
}

}  // namespace
}  // namespace vantrek
