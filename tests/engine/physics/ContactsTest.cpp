#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"

namespace vantrek {
namespace {

constexpr float kTolerance = 1e-3f;

class ContactsTest : public PhysicsTest {
  protected:
    // A floor whose top is at y = 0.5, and a unit body resting on it at y = 1.
    void SetUp() override {
        floor = Box("Floor", {0, 0, 0}, {10, 1, 40});
        body = Body({0, 1, 0});
        Steps(5);
        Log(body).entries.clear();
    }
    GameObject* floor = nullptr;
    GameObject* body = nullptr;
};

TEST_F(ContactsTest, FallingBoxLandsOnTheBottomFaceAndStaysAtRest) {
    GameObject* faller = Body({3, 4, 0});
    Steps(100);
    ASSERT_EQ(Log(faller).Count("enter", "Floor"), 1);
    const auto& landing = Log(faller).entries.front();
    ASSERT_EQ(landing.contacts.size(), 1u);
    ContactPoint c = landing.contacts.front();
    EXPECT_NEAR(c.point.y, 0.5f, kTolerance);
    EXPECT_EQ(c.normal, (Vector3{0, 1, 0}));
    // As the hero reads it: below its own centre by half its height.
    EXPECT_NEAR(faller->transform.InverseTransformPoint(c.point).y, -0.5f, kTolerance);
    EXPECT_NEAR(faller->transform.position().y, 1.0f, kTolerance);

    Steps(200);
    EXPECT_NEAR(faller->transform.position().y, 1.0f, kTolerance);
    EXPECT_NEAR(faller->GetComponent<Rigidbody>()->velocity.magnitude(), 0.0f, 0.25f);
    EXPECT_EQ(Log(faller).entries.size(), 1u) << "no exit and no second landing while at rest";
    // The floor heard the same contact from its side.
    ASSERT_EQ(Log(floor).Count("enter", "Body"), 2);
    EXPECT_EQ(Log(floor).entries.back().contacts.front().normal, (Vector3{0, -1, 0}));
}

struct HitCase {
    const char* name;
    Vector3 obstacleStart;
    Vector3 movePerStep;
    Vector3 normal;      // towards the body
    Vector3 localPoint;  // the face of the body that was hit, in its own space (0 where free)
    bool moveParent;     // the track moves segments, which carry their obstacles
};

class HitTest : public ContactsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, BoxMovedByItsTransformHitsTheFaceItComesAgainst) {
    const HitCase& hit = GetParam();
    GameObject* segment = world.CreateObject("Segment");
    GameObject* obstacle = Box("Obstacle", hit.obstacleStart, {2, 2, 2}, segment);
    GameObject* mover = hit.moveParent ? segment : obstacle;
    for (int i = 0; i < 60 && Log(body).Count("enter", "Obstacle") == 0; ++i) {
        mover->transform.localPosition += hit.movePerStep;
        Steps(1);
    }
    ASSERT_EQ(Log(body).Count("enter", "Obstacle"), 1);
    ContactPoint c = Log(body).entries.back().contacts.front();
    EXPECT_EQ(c.normal, hit.normal);
    Vector3 local = body->transform.InverseTransformPoint(c.point);
    for (int k = 0; k < 3; ++k) {
        if (hit.localPoint[k] != 0) {
            EXPECT_NEAR(local[k], hit.localPoint[k], kTolerance) << "axis " << k;
        }
    }
    EXPECT_EQ(Log(body).Count("exit", "Floor"), 0) << "the body still stands on the floor";
    EXPECT_EQ(Log(obstacle).Count("enter", "Body"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, HitTest,
    ::testing::Values(HitCase{"fromTheRight", {4, 1.5f, 0}, {-0.1f, 0, 0}, {-1, 0, 0}, {0.5f, 0, 0}, false},
                      HitCase{"fromTheLeft", {-4, 1.5f, 0}, {0.1f, 0, 0}, {1, 0, 0}, {-0.5f, 0, 0}, false},
                      HitCase{"headOn", {0, 1.5f, 6}, {0, 0, -0.15f}, {0, 0, -1}, {0, 0, 0.5f}, true}),
    [](const ::testing::TestParamInfo<HitCase>& c) { return std::string(c.param.name); });

TEST_F(ContactsTest, HeadOnContactPointLiesMidwayAcrossTheFrontFace) {
    // The hero tells a head-on hit from a side one by how far across its face the point lies.
    GameObject* obstacle = Box("Obstacle", {0.3f, 1.5f, 5}, {4, 2, 2});
    while (Log(body).Count("enter", "Obstacle") == 0) {
        obstacle->transform.localPosition.z -= 0.2f;
        Steps(1);
    }
    Vector3 local = body->transform.InverseTransformPoint(Log(body).entries.back().contacts.front().point);
    EXPECT_NEAR(local.x, 0.0f, kTolerance);
    EXPECT_NEAR(local.z, 0.5f, kTolerance);
}

TEST_F(ContactsTest, SteppingOffAnEdgeEndsTheContactOnce) {
    body->GetComponent<Rigidbody>()->useGravity = false;  // a lane change moves the body by hand
    for (int i = 0; i < 80; ++i) {
        body->transform.localPosition.x += 0.1f;
        Steps(1);
        bool offTheFloor = body->transform.localPosition.x - 0.5f > 5.0f + kTolerance;
        ASSERT_EQ(Log(body).Count("exit", "Floor"), offTheFloor ? 1 : 0)
            << "at x " << body->transform.localPosition.x;
    }
    EXPECT_EQ(Log(body).Count("enter", "Floor"), 0);
    EXPECT_EQ(Log(floor).Count("exit", "Body"), 1);

    body->GetComponent<Rigidbody>()->useGravity = true;
    Steps(10);
    EXPECT_LT(body->transform.position().y, 0.9f) << "nothing holds it up any more";
}

TEST_F(ContactsTest, FloorSwitchedOffUnderTheBodyEndsTheContact) {
    floor->SetActive(false);
    Steps(1);
    EXPECT_EQ(Log(body).Count("exit", "Floor"), 1);
    EXPECT_EQ(Log(floor).Count("exit", "Body"), 0) << "an inactive object hears nothing";
}

TEST_F(ContactsTest, ScrollingFloorsMeetWithoutAHeadOnBump) {
    // Segments laid end to end slide under the body; the next one must not push it back.
    floor->SetActive(false);
    GameObject* track = world.CreateObject("Track");
    Box("Near", {0, 0, 0}, {10, 1, 4}, track);
    Box("Far", {0, 0, 4}, {10, 1, 4}, track);
    Steps(3);
    for (int i = 0; i < 40; ++i) {
        track->transform.localPosition.z -= 0.2f;
        Steps(1);
        ASSERT_NEAR(body->transform.position().z, 0.0f, kTolerance) << "step " << i;
    }
    ASSERT_EQ(Log(body).Count("enter", "Far"), 1);
    for (const auto& e : Log(body).entries) {
        if (e.kind == "enter") {
            EXPECT_EQ(e.contacts.front().normal, (Vector3{0, 1, 0})) << e.other;
        }
    }
}

// A box coming at the resting body from the front or the side: a stair within its climb height
// lifts the body onto its top, anything else pushes the body back the way the box moves.
struct StairCase {
    const char* name;
    float height;  // of the box's top above the body's feet
    float climbHeight;
    Vector3 movePerStep;
    bool lifted;
};

class StairTest : public ContactsTest, public ::testing::WithParamInterface<StairCase> {};

TEST_P(StairTest, LiftsTheBodyOntoItOnlyWithinItsClimbHeight) {
    const StairCase& stair = GetParam();
    // The body's feet are at y = 0.5; the box starts three units away along its move.
    const Vector3 start = stair.movePerStep * -(3.0f + 1.5f) / stair.movePerStep.magnitude();
    GameObject* box = Box("Stair", {start.x, 0.5f + stair.height / 2, start.z}, {2, stair.height, 2});
    box->GetComponent<BoxCollider>()->climbHeight = stair.climbHeight;
    float highestFeet = 0.5f, furthestPush = 0;
    for (int i = 0; i < 20; ++i) {
        box->transform.localPosition += stair.movePerStep;
        Steps(1);
        const Vector3 p = body->transform.position();
        highestFeet = std::max(highestFeet, p.y - 0.5f);
        furthestPush = std::max(furthestPush, std::fabs(p.x) + std::fabs(p.z));
    }
    ASSERT_EQ(Log(body).Count("enter", "Stair"), 1);
    const auto met = std::find_if(Log(body).entries.begin(), Log(body).entries.end(),
                                  [](const ContactLog::Entry& e) { return e.kind == "enter"; });
    ASSERT_EQ(met->other, "Stair");
    const ContactPoint c = met->contacts.front();
    if (stair.lifted) {
        EXPECT_NEAR(highestFeet, 0.5f + stair.height, kTolerance) << "on the stair's top";
        EXPECT_NEAR(furthestPush, 0, kTolerance) << "never pushed along the floor";
        EXPECT_EQ(c.normal, (Vector3{0, 1, 0}));
    } else {
        EXPECT_NEAR(highestFeet, 0.5f, kTolerance);
        EXPECT_GT(furthestPush, 1.0f) << "pushed ahead of the box";
        EXPECT_EQ(c.normal, stair.movePerStep / stair.movePerStep.magnitude());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stairs, StairTest,
    ::testing::Values(StairCase{"headOnWithinItsClimbHeight", 0.9f, 1, {0, 0, -0.2f}, true},
                      StairCase{"fromTheSideWithinItsClimbHeight", 0.9f, 1, {-0.2f, 0, 0}, true},
                      StairCase{"headOnAboveItsClimbHeight", 1.2f, 1, {0, 0, -0.2f}, false},
                      StairCase{"headOnWithNoClimbHeight", 0.9f, 0, {0, 0, -0.2f}, false}),
    [](const ::testing::TestParamInfo<StairCase>& c) { return std::string(c.param.name); });

TEST_F(ContactsTest, OneStepReportsContactsBegunThenEndedThenTriggers) {
    // Step from one floor onto a neighbouring one in a single move, into a pickup standing there.
    GameObject* next = Box("Next", {10, 0, 0}, {10, 1, 40});
    GameObject* pickup = Box("Pickup", {7, 1, 0}, {1, 1, 1});
    pickup->GetComponent<BoxCollider>()->isTrigger = true;
    GameObject* wall = Box("Wall", {7.7f, 1, 0}, {0.6f, 1, 1});  // the move ends 0.1 inside it
    body->transform.localPosition.x = 7;
    Steps(1);
    std::vector<std::string> order;
    for (const auto& e : Log(body).entries)
        order.push_back(e.kind + " " + e.other);
    EXPECT_EQ(order, (std::vector<std::string>{"enter Next", "enter Wall", "exit Floor", "trigger Pickup"}));
    EXPECT_EQ(Log(next).Count("enter", "Body"), 1);
    EXPECT_EQ(Log(wall).Count("enter", "Body"), 1);
    EXPECT_NEAR(body->transform.position().x, 6.9f, kTolerance) << "pushed back out of the wall";
}

TEST_F(ContactsTest, TriggerIsEnteredOnceAndAgainAfterComingBack) {
    GameObject* pickup = Box("Pickup", {0, 1, 6}, {1, 1, 1});
    pickup->GetComponent<BoxCollider>()->isTrigger = true;
    for (int i = 0; i < 60; ++i) {
        pickup->transform.localPosition.z -= 0.2f;  // passes right through the body
        Steps(1);
    }
    EXPECT_EQ(Log(body).Count("trigger", "Pickup"), 1);
    EXPECT_EQ(Log(pickup).Count("trigger", "Body"), 1);
    EXPECT_EQ(Log(body).Count("enter", "Pickup"), 0) << "triggers are not contacts";
    EXPECT_NEAR(body->transform.position().z, 0.0f, kTolerance) << "triggers do not push";

    // Collected and laid out again on the next pass.
    pickup->transform.localPosition.z = 0;
    Steps(1);
    pickup->SetActive(false);
    Steps(1);
    pickup->SetActive(true);
    Steps(3);
    EXPECT_EQ(Log(body).Count("trigger", "Pickup"), 3);
}

TEST_F(ContactsTest, KinematicBodyMeetsTriggersButNoSolids) {
    auto* rb = body->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    Steps(1);
    EXPECT_EQ(Log(body).Count("exit", "Floor"), 1);
    GameObject* pickup = Box("Pickup", {0, 1, 0}, {1, 1, 1});
    pickup->GetComponent<BoxCollider>()->isTrigger = true;
    body->transform.localPosition.y = 0.8f;  // into the floor: nothing pushes a kinematic body
    Steps(2);
    EXPECT_EQ(Log(body).Count("trigger", "Pickup"), 1);
    EXPECT_EQ(Log(body).Count("enter", "Floor"), 0);
    EXPECT_FLOAT_EQ(body->transform.position().y, 0.8f);
}

}  // namespace
}  // namespace vantrek
