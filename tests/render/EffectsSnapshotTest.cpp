/*
 * Builds small worlds with effect components and checks the sprites, items and fog that
 * SceneSnapshot puts into a camera's RenderFrame. Frame takes a new snapshot on each call, so a
 * change to a component can be checked straight away. Particles and shadows are given one
 * world.Frame step first, while the fence and the fog are read without one.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ChangeHeightFog.h"
#include "engine/graphics/LightFence.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ShadowFixed.h"
#include "engine/physics/BoxCollider.h"
#include "render/SceneSnapshot.h"
#include "render/TextureLibrary.h"

namespace vantrek {
namespace {

// What the effects of a scene turn into for one camera, before any GL call.
class EffectsSnapshot : public ::testing::Test {
  protected:
    EffectsSnapshot() {
        GameObject* eye = world.CreateObject("MainCamera");
        eye->transform.localPosition = {0, 3, -10};
        camera = eye->AddComponent<Camera>();
    }
    ParticleSystem* AddBurst(const std::string& name, int count, ParticleBlend blend) {
        auto* system = world.CreateObject(name)->AddComponent<ParticleSystem>();
        // With no steady rate, the burst alone decides how many particles there are, so the tests
        // can count exactly.
        system->rateOverTime = 0;
        system->bursts = {{0, static_cast<float>(count)}};
        system->blendMode = blend;
        return system;
    }
    RenderFrame Frame() { return SceneSnapshot(world).FrameFor(*camera, textures); }

    World world;
    Camera* camera = nullptr;
    TextureLibrary textures;
};

TEST_F(EffectsSnapshot, EveryLiveParticleIsOneQuadInTheBatchOfItsMaterial) {
    AddBurst("Sparkle", 5, ParticleBlend::additive);
    AddBurst("Dust", 7, ParticleBlend::alpha);
    AddBurst("MoreSparkle", 3, ParticleBlend::additive);
    world.Frame(1.0 / 60);
    RenderFrame frame = Frame();
    // Sparkle and MoreSparkle share a batch of 5 + 3 = 8 quads, or 32 corners. Dust was added
    // after Sparkle, yet its batch comes first, so the order follows the blend and not creation.
    ASSERT_EQ(frame.sprites.size(), 2u) << "one batch per material";
    EXPECT_EQ(frame.sprites[0].blend, SpriteBlend::alpha) << "see-through before added light";
    EXPECT_EQ(frame.sprites[0].corners.size(), 7u * 4);
    EXPECT_EQ(frame.sprites[1].corners.size(), 8u * 4);
}

TEST_F(EffectsSnapshot, AShadowLiesOnTheGroundUntilItIsRemoved) {
    GameObject* ground = world.CreateObject("Ground");
    ground->layer = Layers::kTerrain;
    // One unit high and centred at -0.5, the ground has its top at y 0, so a shadow corner's
    // height is the lift alone.
    ground->transform.localPosition = {0, -0.5f, 0};
    ground->transform.localScale = {10, 1, 10};
    ground->AddComponent<BoxCollider>();
    GameObject* runner = world.CreateObject("Runner");
    runner->transform.localPosition = {0, 1, 0};
    auto* shadow = runner->AddComponent<ShadowFixed>();
    world.Frame(1.0 / 60);
    RenderFrame frame = Frame();
    ASSERT_EQ(frame.sprites.size(), 1u);
    ASSERT_EQ(frame.sprites[0].corners.size(), 4u);
    for (const SpriteVertex& corner : frame.sprites[0].corners)
        EXPECT_FLOAT_EQ(corner.position.y, shadow->lift);
    shadow->RemoveShadow();
    // No world step lies between the removal and this snapshot: the shadow must be gone at once.
    EXPECT_TRUE(Frame().sprites.empty());
}

TEST_F(EffectsSnapshot, AFenceIsAnUnlitBarWithAGlowPerLamp) {
    auto* fence = world.CreateObject("Fence")->AddComponent<LightFence>();
    fence->length = 10;
    // A length of 10 with lamps 2.5 apart has 4 gaps and so 5 lamps, counting both ends; each glow
    // is one quad of 4 corners.
    fence->spacing = 2.5f;
    RenderFrame frame = Frame();
    ASSERT_EQ(frame.items.size(), 1u);
    EXPECT_TRUE(frame.items[0].emissive);
    ASSERT_EQ(frame.sprites.size(), 1u);
    EXPECT_EQ(frame.sprites[0].blend, SpriteBlend::additive);
    EXPECT_EQ(frame.sprites[0].corners.size(), 5u * 4);
}

TEST_F(EffectsSnapshot, HeightFogComesFromTheCameraWhileItIsSwitchedOn) {
    // The fog component sits on the camera's own object, which is where the snapshot finds it.
    auto* fog = camera->gameObject().AddComponent<ChangeHeightFog>();
    fog->density = 0.4f;
    EXPECT_TRUE(Frame().heightFog.enabled);
    EXPECT_FLOAT_EQ(Frame().heightFog.density, 0.4f);
    fog->SetEnabled(false);
    EXPECT_FALSE(Frame().heightFog.enabled);
}

TEST_F(EffectsSnapshot, CamerasThatDoNotSeeALayerDrawNoneOfItsEffects) {
    // The camera keeps its default settings, and those leave out kNight.
    AddBurst("NightSparkle", 4, ParticleBlend::additive)->gameObject().layer = Layers::kNight;
    world.Frame(1.0 / 60);
    EXPECT_TRUE(Frame().sprites.empty());
}

}  // namespace
}  // namespace vantrek
