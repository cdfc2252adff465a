/*
 * Checks a score label that counts up to a value while its size and colour swell and return. The
 * fixture puts a label and the effect on one object; a test starts a count, advances the world by
 * fixed steps and reads the label back. The label's look before the count, size 20 and white, is
 * what it must end with, even after a restart or when hidden.
 */
#include "game/visual/EffectUpScore.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace vantrek {
namespace {

// A count on a white label of 20 points, stepped one fixed step at a time.
class EffectUpScoreTest : public ::testing::Test {
  protected:
    EffectUpScoreTest() {
        GameObject* object = world.CreateObject("Score");
        label = object->AddComponent<Text>();
        label->fontSize = 20;
        label->color = Color::white();
        effect = object->AddComponent<EffectUpScore>();
        effect->myText = label;
        // A frame of no length runs once both components are set up, so a test starts with no time
        // counted.
        world.Frame(0);
    }

    void Steps(int n) {
        for (; n > 0; --n)
            world.Frame(Clock::kFixedDeltaTime);
    }

    World world;
    Text* label = nullptr;
    EffectUpScore* effect = nullptr;
};

TEST_F(EffectUpScoreTest, CountsInTenStepsGrowingAndTurningYellowForFiveAndBackForFive) {
    effect->StartEffect(1000);
    EXPECT_EQ(label->text, "0");
    // `after` counts from the previous entry, not from the start: 1, 5, 6, 9 and 10 steps in
    // total, with the size peaking at 25 on the fifth.
    struct Step {
        int after;
        const char* text;
        int size;
    };
    // With the defaults: 100 a step, one point of size a step up, then down.
    const Step steps[] = {{1, "100", 21}, {4, "500", 25}, {1, "600", 24}, {3, "900", 21}, {1, "1000", 20}};
    for (const Step& step : steps) {
        Steps(step.after);
        EXPECT_EQ(label->text, step.text);
        EXPECT_EQ(label->fontSize, step.size) << "at " << step.text;
    }
    EXPECT_FALSE(effect->mesEffect);
    EXPECT_EQ(label->color, Color::white()) << "the label's own colour comes back";
}

TEST_F(EffectUpScoreTest, HalfWayTheLabelHasTheEffectsColour) {
    effect->StartEffect(10);
    Steps(5);
    EXPECT_NEAR(label->color.r, effect->colorEffect.r, 1e-5);
    EXPECT_NEAR(label->color.g, effect->colorEffect.g, 1e-5);
    EXPECT_NEAR(label->color.b, effect->colorEffect.b, 1e-5);
    EXPECT_EQ(label->text, "5");
}

TEST_F(EffectUpScoreTest, ACountStartedAgainMidwayEndsInTheLabelsOwnLook) {
    effect->StartEffect(300);
    Steps(3);
    // By now the label is larger and tinted. The second count must not take that for the label's
    // own look, or it would end there.
    effect->StartEffect(600);
    Steps(10);
    EXPECT_EQ(label->text, "600");
    EXPECT_EQ(label->fontSize, 20);
    EXPECT_EQ(label->color, Color::white());
}

TEST_F(EffectUpScoreTest, ALabelHiddenMidwayComesBackWithItsValueWhole) {
    effect->StartEffect(1234);
    Steps(2);
    // No frame runs after this, so hiding the label must itself finish the count and restore the
    // look.
    label->gameObject().SetActive(false);
    EXPECT_EQ(label->text, "1234");
    EXPECT_EQ(label->fontSize, 20);
    EXPECT_EQ(label->color, Color::white());
}

TEST_F(EffectUpScoreTest, NoStepsShowTheValueAtOnceAndOneStepCountsWithoutGrowing) {
    effect->timeEffect = 0;
    effect->StartEffect(77);
    EXPECT_EQ(label->text, "77");
    effect->timeEffect = 1;
    effect->StartEffect(88);
    Steps(1);
    EXPECT_EQ(label->text, "88");
    EXPECT_EQ(label->fontSize, 20);
    // A further step must leave the finished text alone.
    Steps(1);
    EXPECT_FALSE(effect->mesEffect);
    EXPECT_EQ(label->text, "88");
}

}  // namespace
}  // namespace vantrek
