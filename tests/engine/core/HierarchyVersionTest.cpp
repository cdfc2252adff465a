// What a system derives from the hierarchy (the UI's nodes) stays right while hierarchyVersion stays.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

namespace vantrek {
namespace {

struct HierarchyChange {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Gets A as a and its active child B as b; the inactive child C is reached by its path.
    std::function<void(World&, GameObject& a, GameObject& b)> change;
    bool moves;
};

// googletest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const HierarchyChange& c, std::ostream* os) {
    *os << c.name;
}

class HierarchyVersion : public ::testing::TestWithParam<HierarchyChange> {};

// The change is made between two frames. The second frame is needed for Destroy, which takes
// effect at the end of a frame, so its result is in place when the versions are compared.
TEST_P(HierarchyVersion, MovesExactlyWhenTheHierarchyChanges) {
    World world;
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B", a);
    world.CreateObject("C", a)->SetActive(false);
    world.Frame(1.0 / 60);
    // Read after a frame, so that building the tree does not count as a change.
    uint64_t before = world.hierarchyVersion();
    GetParam().change(world, *a, *b);
    world.Frame(1.0 / 60);
    // Asks whether the version differs, not by how much: a change may move it by more than one, as
    // leaving a parent and coming back can.
    EXPECT_EQ(world.hierarchyVersion() != before, GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(
    World, HierarchyVersion,
    ::testing::Values(
        HierarchyChange{"Deactivated", [](World&, GameObject&, GameObject& b) { b.SetActive(false); }, true},
        HierarchyChange{"InactiveChildActivated",
                        [](World& w, GameObject&, GameObject&) { w.Find("/A/C")->SetActive(true); }, true},
        HierarchyChange{"Created", [](World& w, GameObject& a, GameObject&) { w.CreateObject("D", &a); },
                        true},
        HierarchyChange{"Destroyed", [](World& w, GameObject&, GameObject& b) { w.Destroy(&b); }, true},
        HierarchyChange{"MovedToTheRoot", [](World&, GameObject&, GameObject& b) { b.SetParent(nullptr); },
                        true},
        HierarchyChange{"MovedBehindItsSibling",
                        [](World&, GameObject& a, GameObject& b) {
                            // Going to the root and back leaves the parent as it was but puts B
                            // behind C. The order of siblings is part of the hierarchy, so the
                            // version has to move.
                            b.SetParent(nullptr);
                            b.SetParent(&a);
                        },
                        true},
        HierarchyChange{"SetActiveAsItWas", [](World&, GameObject&, GameObject& b) { b.SetActive(true); },
                        false},
        HierarchyChange{"InactiveChildDeactivatedAgain",
                        [](World& w, GameObject&, GameObject&) { w.Find("/A/C")->SetActive(false); }, false},
        HierarchyChange{"MovedAndRenamed",
                        [](World&, GameObject&, GameObject& b) {
                            // Neither place nor name counts as hierarchy; whoever relies on the
                            // version does not learn of these changes from it.
                            b.transform.localPosition = {1, 2, 3};
                            b.name = "Other";
                        },
                        false}),
    [](const ::testing::TestParamInfo<HierarchyChange>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace vantrek
