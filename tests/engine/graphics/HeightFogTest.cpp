#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/graphics/ChangeHeightFog.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

TEST(ChangeHeightFog, ResetValueRestoresTheFogExactlyAfterATween) {
    test::TempContent files({{"animation/fog.json", R"({"machines": {"Balloon": {"entry": "Thicken",
        "states": {"Thicken": {"tweens": [
            {"field": "ChangeHeightFog.density", "to": 0.2, "duration": 0.5},
            {"field": "ChangeHeightFog.topHeight", "to": 40, "duration": 0.5},
            {"field": "ChangeHeightFog.color.g", "to": 0.1, "duration": 0.3}]}}}}})"}});
    ContentLibrary content(files.root());
    World world;
    world.SetContent(&content);
    GameObject* eye = world.CreateObject("MainCamera");
    eye->SetActive(false);  // set up first, as content would, then woken
    auto* fog = eye->AddComponent<ChangeHeightFog>();
    // Values with no exact binary form: a tween that went through them cannot land back by chance.
    fog->density = 0.73f;
    fog->topHeight = 11.3f;
    fog->color = {0.81f, 0.92f, 0.97f, 1};
    Color startColor = fog->color;
    eye->AddComponent<Animator>()->machine = "Balloon";
    eye->SetActive(true);
    for (int frame = 0; frame < 20; ++frame)
        world.Frame(1.0 / 60);
    ASSERT_NE(fog->density, 0.73f) << "the tween did not run";
    ASSERT_NE(fog->topHeight, 11.3f);
    eye->GetComponent<Animator>()->SetEnabled(false);
    fog->ResetValue();
    EXPECT_EQ(fog->density, 0.73f);
    EXPECT_EQ(fog->topHeight, 11.3f);
    EXPECT_EQ(fog->color, startColor);
}

TEST(ChangeHeightFog, CoversWhatIsLowAndFar) {
    World world;
    auto* fog = world.CreateObject("MainCamera")->AddComponent<ChangeHeightFog>();
    fog->startDistance = 20;
    fog->endDistance = 120;
    fog->baseHeight = 0;
    fog->topHeight = 10;
    fog->density = 0.8f;
    struct Case {
        float distance, height, amount;
    } cases[] = {
        {10, 0, 0},       // near: clear whatever its height
        {200, -5, 0.8f},  // far and low: as thick as the fog gets
        {200, 5, 0.4f},   // far, half way up
        {200, 15, 0},     // above the top
        {70, 0, 0.4f},    // half way out, on the ground
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fog->AmountAt(c.distance, c.height), c.amount, 1e-6) << c.distance << ", " << c.height;
}

}  // namespace
}  // namespace vantrek
