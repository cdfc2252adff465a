/*
 * Pins down the small static helpers of Modules: item durations by upgrade level, digit parsing,
 * conversion of seconds to fixed steps, and walks over an object's children. The duration cases
 * are table driven and set static level fields before the call, while the parsing and step tests
 * need no world at all. The scene tests build small trees by hand, where the order of creation is
 * the order of the search.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Layers.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

using test::GameStateFixture;

// One row sets three upgrade levels at once, so a duration that read the wrong level would give
// visibly different bounds.
struct DurationCase {
    TypeItems item;
    int levelUpgradePower, levelUpgradeSkis, levelUpgradeCable;
    Vector2 expected;
};

class DurationTest : public GameStateFixture, public testing::WithParamInterface<DurationCase> {};

TEST_P(DurationTest, BoundsGrowWithTheUpgradeLevelOfTheItemsOwnField) {
    Modules::levelUpgradePower = GetParam().levelUpgradePower;
    Modules::levelUpgradeSkis = GetParam().levelUpgradeSkis;
    Modules::levelUpgradeCable = GetParam().levelUpgradeCable;
    EXPECT_EQ(Modules::GetTimeItemUse(GetParam().item), GetParam().expected);
}

// Each level adds 3 to both bounds. The hoverboard starts at {10, 12}, so level 10 gives {40, 42};
// the sneaker at power 1 gives {5 + 3, 10 + 3} and the hoverbike at cable 2 gives {5 + 6, 10 + 6}.
// The magnet stays at {5, 10} with all three levels at 9, so it depends on none of them.
INSTANTIATE_TEST_SUITE_P(Items, DurationTest,
                         testing::Values(DurationCase{TypeItems::hoverboard, 0, 0, 0, {10, 12}},
                                         DurationCase{TypeItems::hoverboard, 0, 10, 0, {40, 42}},
                                         // Kinds without a field of their own use the hoverboard's.
                                         DurationCase{TypeItems::balloon, 4, 2, 4, {16, 18}},
                                         DurationCase{TypeItems::sneaker, 1, 9, 9, {8, 13}},
                                         DurationCase{TypeItems::hoverbike, 9, 9, 2, {11, 16}},
                                         DurationCase{TypeItems::magnet, 9, 9, 9, {5, 10}}),
                         [](const testing::TestParamInfo<DurationCase>& c) {
                             // The levels are part of the name because the hoverboard occurs twice
                             // and GoogleTest needs unique names made of letters, digits and
                             // underscores. The item's value serves as the index into the name
                             // list.
                             const DurationCase& d = c.param;
                             return EnumNames<TypeItems>::names()[static_cast<size_t>(d.item)] + "_power" +
                                    std::to_string(d.levelUpgradePower) + "_skis" +
                                    std::to_string(d.levelUpgradeSkis) + "_cable" +
                                    std::to_string(d.levelUpgradeCable);
                         });

TEST(IntParseFastTest, ReadsDecimalDigitsWithoutChecks) {
    EXPECT_EQ(Modules::IntParseFast("007"), 7);
    // Empty text runs through no digits and leaves the starting value 0, so callers cannot tell it
    // from "0".
    EXPECT_EQ(Modules::IntParseFast(""), 0);
    EXPECT_EQ(Modules::IntParseFast("5000"), 5000);
    // Not a sign: '-' sits three below '0', so the text means 10 × (−3) + 5.
    EXPECT_EQ(Modules::IntParseFast("-5"), -25);
}

// There are 50 steps to a second. Since 0.02 has no exact binary form, a division that is rounded
// up could come out one step too high, which the exact 150 and 350 would reveal.
TEST(SecondsToTimePerFrameTest, CountsWholeFixedStepsRoundingUp) {
    EXPECT_EQ(Modules::SecondsToTimePerFrame(0), 0);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 50);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(7), 350);
}

class SceneHelpersTest : public GameStateFixture {
  protected:
    GameObject* Child(GameObject* parent, const std::string& name) {
        return world.CreateObject(name, parent);
    }
};

TEST_F(SceneHelpersTest, ChildSearchIsDepthFirstInChildOrder) {
    GameObject* root = world.CreateObject("Hero");
    GameObject* spine = Child(root, "Spine");
    // This Hand lies three levels down but under Spine, the first child, so it is reached before
    // the Hand directly below the root.
    GameObject* deepHand = Child(Child(spine, "Arm"), "Hand");
    Child(root, "Hand");
    EXPECT_EQ(Modules::GetChildGameObject(root, "Hand"), deepHand);
    EXPECT_EQ(Modules::GetChildGameObject(root, "Spine"), spine);
    EXPECT_EQ(Modules::GetChildGameObject(root, "hand"), nullptr);
    // The root is not a candidate itself: only its descendants are compared, and by exact case.
    EXPECT_EQ(Modules::GetChildGameObject(root, "Hero"), nullptr);
}

TEST_F(SceneHelpersTest, SetLayerReachesTheSubtreeOnlyWhenAsked) {
    GameObject* root = world.CreateObject("Barrier");
    GameObject* grandChild = Child(Child(root, "Mesh"), "Part");
    Modules::SetLayer(root, "ZRP-Barrier", false);
    EXPECT_EQ(root->layer, Layers::kBarrier);
    EXPECT_EQ(grandChild->layer, Layers::kDefault);
    Modules::SetLayer(root, "ZRP-Night", true);
    EXPECT_EQ(root->layer, Layers::kNight);
    EXPECT_EQ(grandChild->layer, Layers::kNight);
    // An unknown layer name changes nothing, so the object keeps the layer from the previous call.
    Modules::SetLayer(root, "No such layer", true);
    EXPECT_EQ(grandChild->layer, Layers::kNight);
}

TEST_F(SceneHelpersTest, SetAllRendererSkipsTheSubtreesOfStoppedNames) {
    GameObject* hero = world.CreateObject("Hero");
    GameObject* body = Child(hero, "Body");
    GameObject* board = Child(hero, "Hoverboard");
    GameObject* wheel = Child(board, "Wheel");
    GameObject* hand = Child(Child(body, "Arm"), "Hand");
    std::vector<MeshRenderer*> drawn;
    for (GameObject* g : {hero, body, board, wheel, hand})
        drawn.push_back(g->AddComponent<MeshRenderer>());

    // A stopped name shields the object itself as well as everything below it, hence both
    // Hoverboard and Wheel stay drawn, while Hand is reached two levels below Body.
    Modules::SetAllRenderer(&hero->transform, {"Hoverboard"}, false);
    EXPECT_FALSE(drawn[0]->enabled());
    EXPECT_FALSE(drawn[1]->enabled());
    EXPECT_TRUE(drawn[2]->enabled());
    EXPECT_TRUE(drawn[3]->enabled());
    EXPECT_FALSE(drawn[4]->enabled());

    // With no stopped names the walk covers the whole tree, so the three renderers switched off
    // above come back.
    Modules::SetAllRenderer(&hero->transform, {}, true);
    for (MeshRenderer* r : drawn)
        EXPECT_TRUE(r->enabled());
}

}  // namespace
}  // namespace vantrek
