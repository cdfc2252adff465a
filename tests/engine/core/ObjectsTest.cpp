/*
 * Checks the object tree without running a frame: active flags, lookup by name and path,
 * transforms through parents, and moving objects between parents. The expected positions can be
 * worked out by hand from the parents' values. LeavesOnEnable covers the case where a hook changes
 * the list of children while the parent is being activated.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace vantrek {
namespace {

// Allows a small difference, since turns and scales in float seldom give exact whole numbers.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Hierarchy, ActiveInHierarchyFollowsEveryAncestor) {
    World world;
    GameObject* root = world.CreateObject("Root");
    GameObject* mid = world.CreateObject("Mid", root);
    GameObject* leaf = world.CreateObject("Leaf", mid);
    mid->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    // An ancestor that is switched off does not touch the object's own flag, which is why
    // switching it on again can restore the state.
    EXPECT_TRUE(leaf->activeSelf());
    leaf->SetActive(false);
    mid->SetActive(true);
    // Now the ancestors are all active and the leaf's own flag is what holds it back.
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
}

TEST(Hierarchy, FindDeepIsDepthFirstInChildOrder) {
    World world;
    GameObject* root = world.CreateObject("Root");
    GameObject* a = world.CreateObject("A", root);
    GameObject* b = world.CreateObject("Item", root);
    GameObject* deepInA = world.CreateObject("Item", world.CreateObject("Inner", a));
    // The search goes all the way down into A before it looks at A's sibling, so the deeper Item
    // wins over the one right under Root. Find looks by path from the object and gets the direct
    // child.
    EXPECT_EQ(root->FindDeep("Item"), deepInA);
    EXPECT_EQ(root->Find("Item"), b);
    EXPECT_EQ(root->Find("A/Inner/Item"), deepInA);
    EXPECT_EQ(root->Find("A/Missing"), nullptr);
    EXPECT_EQ(world.Find("/Root/A/Inner/Item"), deepInA);
    EXPECT_EQ(deepInA->Path(), "/Root/A/Inner/Item");
}

TEST(Transforms, WorldValuesComposeThroughParents) {
    World world;
    GameObject* parent = world.CreateObject("Parent");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localRotation = Quaternion::Euler(0, 90, 0);
    parent->transform.localScale = {2, 2, 2};
    GameObject* child = world.CreateObject("Child", parent);
    child->transform.localPosition = {0, 0, 1};
    // The parent's scale makes z = 1 into 2, its turn of 90 degrees about y carries that over to
    // x, and its position adds 10, which gives x = 12.
    ExpectNear(child->transform.position(), {12, 0, 0});
    child->transform.SetPosition({10, 4, 0});
    // Setting a world position undoes the parent's values: {10, 4, 0} less {10, 0, 0} is {0, 4,
    // 0}, the turn about y leaves that alone, and the scale of 2 halves it.
    ExpectNear(child->transform.localPosition, {0, 2, 0});
    ExpectNear(child->transform.lossyScale(), {2, 2, 2});
}

TEST(Transforms, EulerDegreesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {0, 0, 45}, {10, 20, 30}, {350, 180, 5}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Different angles can describe the same rotation, so the rotations are compared and not
        // the three numbers.
        Quaternion a = Quaternion::Euler(e), b = Quaternion::Euler(back);
        EXPECT_LT(Quaternion::Angle(a, b), 0.1f) << e.x << "," << e.y << "," << e.z;
    }
    // Fixes the direction of a positive turn: 90 degrees about y takes forward to right.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}

TEST(Reparenting, KeepsWorldValuesOrLocalValuesAsAsked) {
    World world;
    GameObject* target = world.CreateObject("Target");
    target->transform.localPosition = {5, 0, 0};
    GameObject* kept = world.CreateObject("Kept");
    kept->transform.localPosition = {1, 1, 1};
    kept->SetParent(target, true);
    ExpectNear(kept->transform.position(), {1, 1, 1});
    // Keeping the world position under a parent at x = 5 needs a local x of 1 - 5 = -4. Below, the
    // local value is kept instead and the world x becomes 5 + 1 = 6.
    ExpectNear(kept->transform.localPosition, {-4, 1, 1});

    GameObject* local = world.CreateObject("Local");
    local->transform.localPosition = {1, 1, 1};
    local->SetParent(target, false);
    ExpectNear(local->transform.position(), {6, 1, 1});
    EXPECT_EQ(target->children(), (std::vector<GameObject*>{kept, local}));
}

// Goes its own way as soon as it is switched on, as a launched effect leaves its launcher.
class LeavesOnEnable : public Component {
    VANTREK_COMPONENT(LeavesOnEnable)
    static void Reflect(ClassBuilder<LeavesOnEnable>&) {}
    void OnEnable() override { gameObject().SetParent(nullptr); }
};
VANTREK_REGISTER_COMPONENT(LeavesOnEnable);

TEST(Reparenting, AChildLeavingDuringItsParentsActivationDoesNotSkipItsSibling) {
    World world;
    GameObject* launcher = world.CreateObject("Launcher");
    launcher->SetActive(false);
    // Created before Sibling, so that it leaves the list while its sibling still waits to be
    // activated.
    world.CreateObject("Effect", launcher)->AddComponent<LeavesOnEnable>();
    GameObject* sibling = world.CreateObject("Sibling", launcher);
    launcher->SetActive(true);
    EXPECT_TRUE(sibling->activeInHierarchy());
    EXPECT_EQ(launcher->childCount(), 1u);
}

TEST(Reparenting, UnderAnInactiveParentDeactivates) {
    World world;
    GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    GameObject* moving = world.CreateObject("Moving");
    moving->SetParent(hidden);
    // Moving has its own flag still on; the parent alone makes it inactive, and so it is active
    // again at the root.
    EXPECT_FALSE(moving->activeInHierarchy());
    moving->SetParent(nullptr);
    EXPECT_TRUE(moving->activeInHierarchy());
}

}  // namespace
}  // namespace vantrek
