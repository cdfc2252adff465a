/*
 * Checks ray casts, sphere overlaps and collider bounds against boxes at known places. No test
 * here runs a frame: boxes are placed and queried at once, so the answers must come from the
 * current transforms. Most expected distances follow from the unit cube, whose faces lie 0.5 from
 * its centre.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

namespace vantrek {
namespace {

class QueriesTest : public PhysicsTest {
  protected:
    // The layer is an index here, while the queries take a mask with one bit per layer.
    GameObject* OnLayer(const std::string& name, Vector3 position, int layer, bool trigger = false) {
        GameObject* g = Box(name, position, {1, 1, 1});
        g->layer = layer;
        g->GetComponent<BoxCollider>()->isTrigger = trigger;
        return g;
    }
    // Sorting makes the comparison independent of the order in which a query reports its
    // colliders. Duplicates are kept, so a box reported twice fails the test.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (Collider* c : colliders)
            names.push_back(c->gameObject().name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct RayCase {
    const char* name;
    Vector3 origin;
    float maxDistance;
    int layerMask;
    const char* expected;  // "" for no hit
    // From the origin to the near face; not looked at when no hit is expected.
    float distance;
};

class RaycastTest : public QueriesTest, public ::testing::WithParamInterface<RayCase> {
  protected:
    // Along +z: a pickup trigger, a night-lit box, an obstacle, a ground piece.
    void SetUp() override {
        // Shares the obstacle's layer and stands in front of it, so a ray that counted triggers
        // would stop at 1.5 instead of 5.5.
        OnLayer("Pickup", {0, 0, 2}, Layers::kBarrier, true);
        OnLayer("Lamp", {0, 0, 4}, Layers::kNight);
        OnLayer("Obstacle", {0, 0, 6}, Layers::kBarrier);
        OnLayer("Ground", {0, 0, 9}, Layers::kTerrain);
        // The nearest box of the row. If disabled colliders were still hit, the barrier rays from
        // the origin would end here at 0.5.
        GameObject* off = OnLayer("SwitchedOff", {0, 0, 1}, Layers::kBarrier);
        off->GetComponent<BoxCollider>()->SetEnabled(false);
    }
};

TEST_P(RaycastTest, HitsTheNearestBoxOfTheMask) {
    const RayCase& ray = GetParam();
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must be in world units. The lamp's face is
    // 3.5 away, and a result measured in multiples of the direction would be 1.75.
    bool found = Physics::Raycast(ray.origin, {0, 0, 2}, ray.maxDistance, ray.layerMask, hit);
    if (std::string(ray.expected).empty()) {
        EXPECT_FALSE(found) << (found ? hit.collider->gameObject().name : "");
        return;
    }
    // Has to stop the test here, because the collider is read next and is only filled in by a hit.
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().name, ray.expected);
    EXPECT_NEAR(hit.distance, ray.distance, 1e-4f);
    EXPECT_NEAR(hit.point.z, ray.origin.z + ray.distance, 1e-4f);
    // The ray travels along +z, so the face it meets looks back along -z.
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));
}

constexpr int kBarrier = 1 << Layers::kBarrier;
constexpr int kTerrain = 1 << Layers::kTerrain;
constexpr int kNight = 1 << Layers::kNight;

INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(
        RayCase{"everything", {0, 0, 0}, Physics::kInfinity, Layers::kEverything, "Lamp", 3.5f},
        RayCase{"skipsOtherLayersAndTriggers", {0, 0, 0}, Physics::kInfinity, kBarrier, "Obstacle", 5.5f},
        RayCase{"nearestOfTwoLayers", {0, 0, 0}, Physics::kInfinity, kBarrier | kTerrain, "Obstacle", 5.5f},
        RayCase{"onlyTheFarLayer", {0, 0, 0}, Physics::kInfinity, kTerrain, "Ground", 8.5f},
        RayCase{"tooShort", {0, 0, 0}, 5.0f, kBarrier, "", 0},
        RayCase{"exactlyLongEnough", {0, 0, 0}, 5.5f, kBarrier, "Obstacle", 5.5f},
        RayCase{"startsInsideTheLamp", {0, 0, 4}, Physics::kInfinity, kNight | kBarrier, "Obstacle", 1.5f},
        RayCase{"pastEverything", {0, 0, 20}, Physics::kInfinity, Layers::kEverything, "", 0},
        RayCase{"besideTheRow", {3, 0, 0}, Physics::kInfinity, Layers::kEverything, "", 0}),
    [](const ::testing::TestParamInfo<RayCase>& c) { return std::string(c.param.name); });

TEST_F(QueriesTest, RaySeesABoxWhereItsTransformWasJustMoved) {
    GameObject* roof = OnLayer("Roof", {0, 5, 0}, Layers::kDefault);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, Physics::kInfinity, Layers::kEverything, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    roof->transform.localPosition.z = 30;  // scrolled away without a step in between
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, Physics::kInfinity, Layers::kEverything, hit));
}

TEST_F(QueriesTest, OverlapSphereKeepsTheMaskedLayersWithinReach) {
    OnLayer("Near", {0, 0, 3}, Layers::kBarrier);        // closest face 2.5 away
    OnLayer("Edge", {0, 0, 5.5f}, Layers::kBarrier);     // closest face exactly 5 away
    OnLayer("Far", {0, 0, 7}, Layers::kBarrier);         // 6.5 away
    OnLayer("Ground", {0, -1, 0}, Layers::kTerrain);     // 0.5 away, other layer
    OnLayer("Coin", {1, 0, 0}, Layers::kDefault, true);  // a trigger
    // Scaled after creation, it spans x from -15 to 15. It counts because the centre lies inside
    // it, although its ends reach far beyond the radius.
    OnLayer("Wide", {0, 0, 0}, Layers::kBarrier)->transform.localScale = {30, 1, 1};  // holds the centre
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5, 1 << Layers::kBarrier)),
              (std::vector<std::string>{"Edge", "Near", "Wide"}));
    // The wider mask adds the ground, but the coin stays out until the query asks for triggers
    // explicitly.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5, Layers::kEverything)),
              (std::vector<std::string>{"Edge", "Ground", "Near", "Wide"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5, Layers::kEverything, QueryTriggers::collide)),
              (std::vector<std::string>{"Coin", "Edge", "Ground", "Near", "Wide"}));
}

TEST_F(QueriesTest, OverlapSphereOfNegativeRadiusFindsNothing) {
    OnLayer("Holder", {0, 0, 0}, Layers::kBarrier);   // holds the centre
    OnLayer("Far", {0, 0, 10.5f}, Layers::kBarrier);  // 10 away
    // Comparing squares alone would go wrong here: -20 squared is 400, more than the 100 of the
    // box 10 away, and the square of negative infinity is infinite. The box around the centre has
    // distance 0 and would pass for -1 too.
    for (float radius : {-1.0f, -20.0f, -Physics::kInfinity}) {
        EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, radius, Layers::kEverything).empty()) << radius;
    }
}

TEST_F(QueriesTest, BoundsFollowScaleAndRightAngleTurnsOfTheParents) {
    GameObject* segment = world.CreateObject("Segment");
    segment->transform.localPosition = {10, 0, 20};
    segment->transform.localScale = {2, 2, 2};
    segment->transform.localRotation = Quaternion::Euler(0, 90, 0);
    GameObject* wall = Box("Wall", {0, 1, 0}, {1, 1, 1}, segment);
    auto* box = wall->GetComponent<BoxCollider>();
    box->center = {0, 0, 1};
    box->size = {1, 3, 4};

    // The box's centre is (0, 1, 1) within the segment, doubled to (0, 2, 2), turned to (2, 2, 0)
    // and moved to (12, 2, 20). The size (1, 3, 4) doubles to (2, 6, 8), and the turn swaps x and
    // z to give (8, 6, 2).
    Bounds b = box->bounds();
    // The turn sends the box's z (length 4, centre +1) along world x; the parent doubles everything.
    EXPECT_NEAR(b.center.x, 12, 1e-4f);
    EXPECT_NEAR(b.center.y, 2, 1e-4f);
    EXPECT_NEAR(b.center.z, 20, 1e-4f);
    EXPECT_NEAR(b.size().x, 8, 1e-4f);
    EXPECT_NEAR(b.size().y, 6, 1e-4f);
    EXPECT_NEAR(b.size().z, 2, 1e-4f);
    // The box spans x 8 to 16, y -1 to 5 and z 19 to 21, so this point is just inside the upper
    // corner and the next is the lower corner itself.
    EXPECT_TRUE(b.Contains({15.9f, 4.9f, 20.9f}));
    EXPECT_TRUE(b.Contains({8, -1, 19})) << "the faces belong to the box";
    EXPECT_FALSE(b.Contains({16.1f, 2, 20}));
}

}  // namespace
}  // namespace vantrek
