/*
 * Checks that a shadow is placed on the terrain below its object, fades and shrinks with height,
 * and goes when it is removed. The fixture's constructor builds the scene, so a test starts with
 * the ground, the step and the runner in place. The tests move a transform, run one frame and then
 * read where the shadow ended up.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/graphics/ShadowFixed.h"
#include "engine/physics/BoxCollider.h"

namespace vantrek {
namespace {

// Flat ground with its top at y 0 from z -10 to 10, a step up to y 2 from z 10 to 20, and a runner
// standing on the ground with a shadow.
class ShadowFixedTest : public ::testing::Test {
  protected:
    ShadowFixedTest() {
        AddBlock("Ground", {0, -0.5f, 0}, {20, 1, 20}, Layers::kTerrain);
        AddBlock("Step", {0, 1, 15}, {20, 2, 10}, Layers::kTerrain);
        runner = world.CreateObject("Runner");
        runner->layer = Layers::kHero;
        shadow = runner->AddComponent<ShadowFixed>();
        shadow->fadeHeight = 6;
        shadow->color = {0, 0, 0, 0.5f};
    }
    // The scale serves as the collider's size, so a block's top is at centre.y + size.y / 2: the
    // ground's is -0.5 + 0.5 = 0, the step's 1 + 1 = 2.
    void AddBlock(const std::string& name, Vector3 centre, Vector3 size, int layer) {
        GameObject* block = world.CreateObject(name);
        block->layer = layer;
        block->transform.localPosition = centre;
        block->transform.localScale = size;
        block->AddComponent<BoxCollider>();
    }
    void StandAt(Vector3 position) {
        runner->transform.localPosition = position;
        world.Frame(1.0 / 60);
    }

    World world;
    GameObject* runner = nullptr;
    ShadowFixed* shadow = nullptr;
};

// With fadeHeight 6, a height h above the ground gives opacity 0.5 * (1 - h / 6) and size 1.2 * (1
// - 0.5 * h / 6). At h = 3 that is 0.25 and 0.9. Over the step the runner is at y 3 but h is 1,
// because the height counts from the surface found below.
TEST_F(ShadowFixedTest, FollowsTheGroundUnderAJump) {
    struct Case {
        Vector3 runnerAt;
        bool visible;
        float groundY, opacity, size;
    } cases[] = {
        {{0, 0, 0}, true, 0, 0.5f, 1.2f},   // standing: full and dark
        {{0, 3, 0}, true, 0, 0.25f, 0.9f},  // half way to the fade: fainter and smaller
        {{0, 3, 15}, true, 2, 0.5f * 5 / 6, 1.2f * (1 - 0.5f / 6)},  // over the step: 1 up
        {{0, 7, 0}, false, 0, 0, 0.6f},                              // above the fade height: gone
        {{0, 3, 40}, false, 0, 0, 0},                                // no ground under it at all
    };
    for (const Case& c : cases) {
        StandAt(c.runnerAt);
        SCOPED_TRACE(testing::Message()
                     << "runner at " << c.runnerAt.x << ", " << c.runnerAt.y << ", " << c.runnerAt.z);
        EXPECT_EQ(shadow->visible(), c.visible);
        // A hidden shadow is checked for visibility alone; the other numbers in its row are not
        // compared.
        if (!c.visible) continue;
        EXPECT_FLOAT_EQ(shadow->groundPoint().y, c.groundY);
        EXPECT_FLOAT_EQ(shadow->groundPoint().z, c.runnerAt.z);
        EXPECT_NEAR(shadow->opacity(), c.opacity, 1e-5);
        EXPECT_NEAR(shadow->sizeNow(), c.size, 1e-5);
    }
}

TEST_F(ShadowFixedTest, FallsThroughWhatIsNotTerrain) {
    // The barrier fills y 1 to 2, right between the runner at 3 and the ground at 0, so a search
    // that ignored layers would answer 2.
    AddBlock("Barrier", {0, 1.5f, 0}, {4, 1, 4}, Layers::kBarrier);
    StandAt({0, 3, 0});
    EXPECT_FLOAT_EQ(shadow->groundPoint().y, 0);
}

TEST_F(ShadowFixedTest, RemoveShadowTakesItAwayForGood) {
    StandAt({0, 0, 0});
    ASSERT_TRUE(shadow->visible());
    shadow->RemoveShadow();
    EXPECT_FALSE(shadow->visible()) << "gone at once, before the frame ends";
    // Moves to another spot over the ground and runs a frame, which would bring back a shadow that
    // was merely hidden until its next update.
    StandAt({0, 0, 5});
    EXPECT_FALSE(shadow->visible());
}

TEST_F(ShadowFixedTest, ManyShadowsAreAllPlaced) {
    std::vector<ShadowFixed*> coins;
    for (int i = 0; i < 50; ++i) {
        GameObject* coin = world.CreateObject("Coin" + std::to_string(i));
        // The coins run from z -5 to 14.6 and so cross the step's edge at 10. Coin 37 is at 9.8
        // and coin 38 at 10.2, so none lies on the edge, where either height could be right.
        coin->transform.localPosition = {0, 2.5f, static_cast<float>(i) * 0.4f - 5};
        coins.push_back(coin->AddComponent<ShadowFixed>());
    }
    world.Frame(1.0 / 60);
    for (ShadowFixed* coin : coins) {
        float z = coin->transform().position().z;
        ASSERT_TRUE(coin->visible());
        EXPECT_FLOAT_EQ(coin->groundPoint().y, z >= 10 ? 2.0f : 0.0f) << "at z " << z;
    }
}

}  // namespace
}  // namespace vantrek
