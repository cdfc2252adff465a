/*
 * Checks what World::Instantiate makes of an object: its fields, children and references, its
 * place and its first hooks. Probe supplies fields of several kinds to compare and the journal
 * that shows which hooks ran.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

namespace vantrek {
namespace {

using test::Probe;

TEST(Copies, CopyTheSubtreeAndRepointInnerReferences) {
    World world;
    GameObject* outside = world.CreateObject("Outside");
    GameObject* original = world.CreateObject("Coin");
    GameObject* mesh = world.CreateObject("Mesh", original);
    auto* p = original->AddComponent<Probe>();
    p->label = "coin";
    p->count = 7;
    p->other = mesh;
    p->otherProbe = mesh->AddComponent<Probe>();
    // One reference leads into the copied subtree and one out of it; the copy must repoint the
    // first and keep the second.
    p->others = {Ref<GameObject>(mesh), Ref<GameObject>(outside)};

    GameObject* copy = world.Instantiate(*original);
    auto* q = copy->GetComponent<Probe>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(copy->name, "Coin(Clone)");
    EXPECT_EQ(q->label, "coin");
    EXPECT_EQ(q->count, 7);
    GameObject* copiedMesh = copy->Find("Mesh");
    ASSERT_NE(copiedMesh, nullptr);
    EXPECT_EQ(q->other.Get(), copiedMesh);
    EXPECT_EQ(q->otherProbe.Get(), copiedMesh->GetComponent<Probe>());
    EXPECT_EQ(q->others[0].Get(), copiedMesh);
    EXPECT_EQ(q->others[1].Get(), outside);
    EXPECT_EQ(p->other.Get(), mesh);
}

TEST(Copies, PositionIsWorldOrLocalAsAsked) {
    World world;
    GameObject* parent = world.CreateObject("Parent");
    parent->transform.localPosition = {0, 0, 10};
    GameObject* original = world.CreateObject("Original");
    // The last argument chooses whether the position is in world space or relative to the parent.
    // With the parent at z = 10, {1, 2, 3} ends at z = 3 as a world position and at 10 + 3 = 13 as
    // a local one.
    GameObject* asWorld = world.Instantiate(*original, parent, Vector3{1, 2, 3}, true);
    GameObject* asLocal = world.Instantiate(*original, parent, Vector3{1, 2, 3}, false);
    EXPECT_EQ(asWorld->transform.position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(asLocal->transform.position(), (Vector3{1, 2, 13}));
    EXPECT_EQ(asLocal->parent(), parent);
}

TEST(Copies, CopyOfAnInactiveTemplateKeepsItsOwnActiveFlag) {
    World world;
    Probe::journal().clear();
    GameObject* original = world.CreateDetached("T").release();
    // The test owns the detached template. Declared after world, owner frees it before the world
    // goes.
    std::unique_ptr<GameObject> owner(original);
    original->AddComponent<Probe>()->label = "t";
    EXPECT_TRUE(Probe::journal().empty());
    GameObject* copy = world.Instantiate(*original);
    EXPECT_TRUE(copy->activeInHierarchy());
    // The entries carry "t" and not the default "probe", so the copy's fields were filled in
    // before its Awake ran.
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

}  // namespace
}  // namespace vantrek
