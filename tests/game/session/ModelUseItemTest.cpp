/*
 * Exercises placing a model on a character's bone through Modules::SetModelUseItem, then hiding
 * and removing it by name. The fixture builds a Hero/Arm/Hand chain and a separate MagnetModel
 * whose ItemAddHero holds the placements. Each test passes the hero's transform, a body code and
 * the model, then inspects the copy under Hand. The source model has to stay untouched, because
 * later calls copy from it again.
 */
#include <gtest/gtest.h>

#include "game/session/ItemAddHero.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// A character with a hand bone and an item whose placement is known for two bodies.
class ModelUseItemTest : public test::GameStateFixture {
  protected:
    ModelUseItemTest() {
        hero = world.CreateObject("Hero");
        hero->transform.localPosition = {5, 0, 0};
        hand = world.CreateObject("Hand", world.CreateObject("Arm", hero));
        hand->transform.localPosition = {0, 1, 0};
        magnet = world.CreateObject("MagnetModel");
        magnet->transform.localScale = {2, 2, 2};
        auto* setup = magnet->AddComponent<ItemAddHero>();
        // The order matters: a foreign body comes first and a second "001" entry last, so a lookup
        // that took index 0 or the last match would give {9, 9, 9} or {7, 7, 7}.
        setup->setupItem = {{"002", "Hand", {9, 9, 9}, {0, 0, 0}, {1, 1, 1}},
                            {"001", "Hand", {0, 0.5f, 0}, {0, 90, 0}, {0.5f, 2, 1}},
                            {"001", "Hand", {7, 7, 7}, {0, 0, 0}, {1, 1, 1}}};
    }

    GameObject* hero = nullptr;
    GameObject* hand = nullptr;
    GameObject* magnet = nullptr;
};

TEST_F(ModelUseItemTest, AttachesACopyToTheBoneOfTheFirstMatchingBody) {
    GameObject* copy = Modules::SetModelUseItem(&hero->transform, "001", magnet, "Magnet", true);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, magnet);
    EXPECT_EQ(copy->name, "Magnet");
    EXPECT_EQ(copy->parent(), hand);
    EXPECT_EQ(copy->transform.localPosition, (Vector3{0, 0.5f, 0}));
    const Vector3 angles = copy->transform.localRotation.eulerAngles();
    EXPECT_NEAR(angles.y, 90, 1e-3);
    // Auto scale multiplies the copy's own scale by the entry's, per axis: 2 × 0.5 = 1, 2 × 2 = 4,
    // 2 × 1 = 2.
    EXPECT_EQ(copy->transform.localScale, (Vector3{1, 4, 2}));
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Magnet"), copy);
}

TEST_F(ModelUseItemTest, KeepsTheCopysScaleWithoutAutoScale) {
    GameObject* copy = Modules::SetModelUseItem(&hero->transform, "001", magnet, "Magnet", false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform.localScale, (Vector3{2, 2, 2}));
}

TEST_F(ModelUseItemTest, AttachesNothingForAnUnknownBodyOrAMissingBone) {
    EXPECT_EQ(Modules::SetModelUseItem(&hero->transform, "007", magnet, "Magnet", true), nullptr);
    // Index 1 is the first "001" entry. The later one still names Hand, so a null result shows
    // that the search does not fall through to it.
    magnet->GetComponent<ItemAddHero>()->setupItem[1].nameBoneAdd = "Tail";
    EXPECT_EQ(Modules::SetModelUseItem(&hero->transform, "001", magnet, "Magnet", true), nullptr);
    EXPECT_EQ(Modules::SetModelUseItem(&hero->transform, "001", nullptr, "Magnet", true), nullptr);
    EXPECT_EQ(hand->childCount(), 0u);
}

TEST_F(ModelUseItemTest, HideDeactivatesAndRemoveDestroysTheAttachedModel) {
    GameObject* copy = Modules::SetModelUseItem(&hero->transform, "001", magnet, "Magnet", true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Modules::HideModelUseItem(&hero->transform, "Magnet"), copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(Modules::HideModelUseItem(&hero->transform, "Rocket"), nullptr);

    // The Ref goes empty once its object is destroyed, which the raw pointer could not show; a
    // frame runs before the check.
    Ref<GameObject> attached(copy);
    Modules::RemoveModelUseItem(&hero->transform, "Magnet");
    world.Frame(1.0 / 60);
    EXPECT_FALSE(attached);
    EXPECT_TRUE(magnet->activeSelf());
}

}  // namespace
}  // namespace vantrek
