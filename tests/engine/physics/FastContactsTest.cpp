#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "PhysicsFixture.h"

namespace vantrek {
namespace {

constexpr float kTolerance = 1e-3f;
// Start offsets spread over one step's travel, so that every way the steps can fall is tried.
constexpr int kOffsets = 8;
// The hero's box: a lane wide, as tall as a unit, and thin along the track.
constexpr Vector3 kHeroSize{1, 1, 0.4f};

int AxisOf(Vector3 direction) {
    return direction.x != 0 ? 0 : (direction.y != 0 ? 1 : 2);
}

// A thin box crossing the hero's path, the way one of them moves, and how thin the box is along it.
struct Pass {
    const char* name;
    Vector3 direction;
    float depth;
};
using PassParam = std::tuple<Pass, float, int>;  // the pass, the speed, the start offset

void PrintTo(const Pass& pass, std::ostream* out) {
    *out << pass.name;
}

std::string PassName(const ::testing::TestParamInfo<PassParam>& info) {
    const auto& [pass, speed, offset] = info.param;
    return std::string(pass.name) + "_" + std::to_string(static_cast<int>(speed)) + "PerSecond_offset" +
           std::to_string(offset);
}

class FastPassTest : public PhysicsTest, public ::testing::WithParamInterface<PassParam> {
  protected:
    const Pass& pass() const { return std::get<0>(GetParam()); }
    Vector3 direction() const { return pass().direction; }
    int axis() const { return AxisOf(direction()); }
    float speed() const { return std::get<1>(GetParam()); }
    Vector3 movePerStep() const { return direction() * (speed() * static_cast<float>(kStep)); }

    GameObject* Hero(Vector3 position) {
        GameObject* hero = Box("Hero", position, kHeroSize);
        hero->AddComponent<Rigidbody>();
        return hero;
    }
    // Where the thin box's centre starts on the hero's axis, on the side `side` (+1 or -1) of the hero:
    // two units plus the offset's share of one step's travel between their faces.
    float ThinStart(float side) const {
        float gap =
            2 + speed() * static_cast<float>(kStep) * static_cast<float>(std::get<2>(GetParam())) / kOffsets;
        return side * (kHeroSize[axis()] / 2 + pass().depth / 2 + gap);
    }
    Vector3 ThinSize(float across) const {
        Vector3 size{across, across, across};
        size[axis()] = pass().depth;
        return size;
    }
    static float Face(GameObject* g, int axis, float side) {
        Bounds b = g->GetComponent<BoxCollider>()->bounds();
        return side > 0 ? b.max()[axis] : b.min()[axis];
    }
};

auto Grid(std::initializer_list<Pass> passes) {
    return ::testing::Combine(::testing::ValuesIn(std::vector<Pass>(passes)), ::testing::Values(40.0f, 80.0f),
                              ::testing::Range(0, kOffsets));
}

class ScrollingBarrierTest : public FastPassTest {};

TEST_P(ScrollingBarrierTest, MeetsTheHeroOnTheFaceItComesAgainst) {
    Box("Floor", {0, 0, 0}, {30, 1, 60});
    GameObject* hero = Hero({0, 1, 0});
    Steps(5);
    Log(hero).entries.clear();
    // The track moves segments, which carry their obstacles.
    GameObject* segment = world.CreateObject("Segment");
    Vector3 start{0, 1.5f, 0};
    start[axis()] = ThinStart(-direction()[axis()]);
    GameObject* barrier = Box("Barrier", start, ThinSize(2), segment);
    for (int i = 0; i < 60 && Log(hero).Count("enter", "Barrier") == 0; ++i) {
        segment->transform.localPosition += movePerStep();
        Steps(1);
    }
    ASSERT_EQ(Log(hero).Count("enter", "Barrier"), 1);
    ContactPoint c = Log(hero).entries.back().contacts.front();
    EXPECT_EQ(c.normal, direction()) << "the barrier pushes the hero the way it moves";
    float side = -direction()[axis()];  // the hero's face that the barrier comes against
    EXPECT_NEAR(c.point[axis()], Face(hero, axis(), side), kTolerance);
    EXPECT_NEAR(Face(hero, axis(), side), Face(barrier, axis(), -side), kTolerance)
        << "the hero is held ahead of the barrier, not left inside or behind it";
    EXPECT_EQ(Log(hero).Count("exit", "Floor"), 0) << "the hero still stands on the floor";
    EXPECT_EQ(Log(barrier).Count("enter", "Hero"), 1);
}

INSTANTIATE_TEST_SUITE_P(Barriers, ScrollingBarrierTest,
                         Grid({{"headOn", {0, 0, -1}, 0.2f},
                               {"headOnThin", {0, 0, -1}, 0.1f},
                               {"fromTheRightThin", {-1, 0, 0}, 0.1f}}),
                         PassName);

class FlyingBodyTest : public FastPassTest {};

TEST_P(FlyingBodyTest, StopsAtTheNearFaceOfAThinWall) {
    Vector3 wallAt{};
    wallAt[axis()] = ThinStart(direction()[axis()]);
    GameObject* wall = Box("Wall", wallAt, ThinSize(6));
    GameObject* hero = Hero({0, 0, 0});
    auto* rb = hero->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->velocity = direction() * speed();
    for (int i = 0; i < 60 && Log(hero).Count("enter", "Wall") == 0; ++i)
        Steps(1);
    ASSERT_EQ(Log(hero).Count("enter", "Wall"), 1);
    ContactPoint c = Log(hero).entries.back().contacts.front();
    EXPECT_EQ(c.normal, -direction());
    float side = direction()[axis()];  // the hero's face that meets the wall
    EXPECT_NEAR(c.point[axis()], Face(hero, axis(), side), kTolerance);
    EXPECT_NEAR(Face(hero, axis(), side), Face(wall, axis(), -side), kTolerance);
    Steps(5);
    EXPECT_NEAR(Face(hero, axis(), side), Face(wall, axis(), -side), kTolerance)
        << "the wall keeps the hero out";
    EXPECT_EQ(rb->velocity[axis()], 0) << "and takes the speed into it";
    EXPECT_EQ(Log(wall).Count("enter", "Hero"), 1);
}

INSTANTIATE_TEST_SUITE_P(Walls, FlyingBodyTest,
                         Grid({{"forward", {0, 0, 1}, 0.2f},
                               {"forwardThin", {0, 0, 1}, 0.1f},
                               {"downOntoAThinRoof", {0, -1, 0}, 0.1f}}),
                         PassName);

// Pickups are triggers: every one the hero passes counts once, however fast, and none stops it.
struct PickupPass {
    Pass pass;
    bool heroMoves;  // the hero flies through a pickup that stands, or a pickup scrolls past the hero
    bool kinematic;  // a rising hero is moved by its transform alone
};
using PickupParam = std::tuple<PickupPass, float, int>;

void PrintTo(const PickupPass& pickupPass, std::ostream* out) {
    *out << pickupPass.pass.name;
}

class PickupPassTest : public PhysicsTest, public ::testing::WithParamInterface<PickupParam> {};

TEST_P(PickupPassTest, IsEnteredOnceAndNeverPushes) {
    const auto& [pickupPass, speed, offset] = GetParam();
    const Pass& pass = pickupPass.pass;
    int axis = AxisOf(pass.direction);
    float travel = speed * static_cast<float>(kStep);
    float gap = 2 + travel * static_cast<float>(offset) / kOffsets;
    float side = pickupPass.heroMoves ? pass.direction[axis] : -pass.direction[axis];
    Vector3 pickupAt{}, pickupSize{2, 2, 2};
    pickupAt[axis] = side * (kHeroSize[axis] / 2 + pass.depth / 2 + gap);
    pickupSize[axis] = pass.depth;
    GameObject* pickup = Box("Pickup", pickupAt, pickupSize);
    pickup->GetComponent<BoxCollider>()->isTrigger = true;
    GameObject* hero = Box("Hero", {0, 0, 0}, kHeroSize);
    auto* rb = hero->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->isKinematic = pickupPass.kinematic;
    if (pickupPass.heroMoves) rb->velocity = pass.direction * speed;

    int steps = static_cast<int>(std::ceil(8 / travel));  // until the pickup lies well behind
    for (int i = 0; i < steps; ++i) {
        if (!pickupPass.heroMoves) pickup->transform.localPosition += pass.direction * travel;
        Steps(1);
    }
    EXPECT_EQ(Log(hero).Count("trigger", "Pickup"), 1);
    EXPECT_EQ(Log(pickup).Count("trigger", "Hero"), 1);
    Vector3 expected =
        pickupPass.heroMoves ? pass.direction * (travel * static_cast<float>(steps)) : Vector3{};
    EXPECT_NEAR((hero->transform.position() - expected).magnitude(), 0, kTolerance);
}

std::string PickupPassName(const ::testing::TestParamInfo<PickupParam>& info) {
    const auto& [pickupPass, speed, offset] = info.param;
    return PassName({std::make_tuple(pickupPass.pass, speed, offset), info.index});
}

INSTANTIATE_TEST_SUITE_P(
    Pickups, PickupPassTest,
    ::testing::Combine(::testing::Values(PickupPass{{"scrollsPastTheRunner", {0, 0, -1}, 0.1f}, false, false},
                                         PickupPass{
                                             {"scrollsPastARisingHero", {0, 0, -1}, 0.1f}, false, true},
                                         PickupPass{{"heroFliesThrough", {0, 0, 1}, 0.1f}, true, false},
                                         PickupPass{{"heroFallsThrough", {0, -1, 0}, 0.1f}, true, false}),
                       ::testing::Values(40.0f, 80.0f), ::testing::Range(0, kOffsets)),
    PickupPassName);

using FastContactsTest = PhysicsTest;

TEST_F(FastContactsTest, ShortFloorPiecesScrollingFastCarryTheHeroWithoutABump) {
    // Pieces shorter than one step's travel pass wholly under the hero between two steps.
    GameObject* track = world.CreateObject("Track");
    for (int i = 0; i < 60; ++i)
        Box("Piece", {0, 0, i * 0.5f - 3}, {10, 1, 0.5f}, track);
    GameObject* hero = Box("Hero", {0, 1, 0}, kHeroSize);
    hero->AddComponent<Rigidbody>();
    Steps(5);
    for (int i = 0; i < 15; ++i) {
        track->transform.localPosition.z -= 1.6f;
        Steps(1);
        ASSERT_NEAR(hero->transform.position().z, 0.0f, kTolerance) << "step " << i;
        ASSERT_NEAR(hero->transform.position().y, 1.0f, kTolerance) << "step " << i;
    }
    for (const auto& e : Log(hero).entries) {
        if (e.kind == "enter") {
            EXPECT_EQ(e.contacts.front().normal, (Vector3{0, 1, 0}));
        }
    }
}

TEST_F(FastContactsTest, ABodyFrozenAlongTheTrackIsPressedNotPushedAndEachPressIsAContactBegun) {
    // A barrier that stands against the hero and then scrolls on: the hero keeps its place on the
    // track, and its handlers hear every step the barrier presses into it, as a contact begun.
    Box("Floor", {0, 0, 0}, {30, 1, 60});
    GameObject* hero = Box("Hero", {0, 1, 0}, kHeroSize);
    hero->AddComponent<Rigidbody>()->freezePositionZ = true;
    GameObject* segment = world.CreateObject("Segment");
    Box("Cones", {0, 1.2f, 1.0f}, {2, 1, 1}, segment);
    Steps(3);
    ASSERT_EQ(Log(hero).Count("enter", "Cones"), 0) << "apart so far";
    std::vector<float> pressedAt;  // where the barrier stood at each contact begun
    for (int i = 0; i < 6; ++i) {
        const int before = Log(hero).Count("enter", "Cones");
        segment->transform.localPosition.z -= 0.3f;
        Steps(1);
        ASSERT_NEAR(hero->transform.position().z, 0.0f, kTolerance) << "step " << i;
        if (Log(hero).Count("enter", "Cones") > before) pressedAt.push_back(segment->transform.position().z);
    }
    EXPECT_GE(pressedAt.size(), 2u) << "a press that persists is heard again";
    for (const auto& e : Log(hero).entries) {
        if (e.kind != "enter" || e.other != "Cones") continue;
        EXPECT_EQ(e.contacts.front().normal, (Vector3{0, 0, -1})) << "on the face the barrier comes against";
        break;
    }
    EXPECT_EQ(Log(hero).Count("exit", "Floor"), 0);
}

// Setting a transform is a jump, not a move: a restart may put the hero past anything, and the
// track recycles a segment by switching it off, putting it far ahead and switching it on.
class JumpTest : public FastContactsTest {
  protected:
    void SetUp() override {
        hero = Box("Hero", {0, 0, 0}, kHeroSize);
        hero->AddComponent<Rigidbody>()->useGravity = false;
        Steps(1);
    }
    void ExpectNothingMet(GameObject* other) {
        Steps(2);
        EXPECT_EQ(Log(hero).entries.size(), 0u);
        EXPECT_EQ(Log(other).entries.size(), 0u);
        EXPECT_FLOAT_EQ(hero->transform.position().z, heroZ);
    }
    GameObject* hero = nullptr;
    float heroZ = 0;
};

TEST_F(JumpTest, HeroPutAcrossAWallMeetsNothingOnTheWay) {
    GameObject* wall = Box("Wall", {0, 0, 3}, {6, 6, 0.2f});
    Steps(1);
    heroZ = 6;
    hero->transform.localPosition.z = heroZ;
    ExpectNothingMet(wall);
}

TEST_F(JumpTest, OtherBodyPutAcrossTheHeroMeetsNothingOnTheWay) {
    GameObject* chaser = Box("Chaser", {0, 0, -3}, {1, 1, 1});
    chaser->AddComponent<Rigidbody>()->useGravity = false;
    Steps(1);
    chaser->transform.localPosition.z = 3;
    ExpectNothingMet(chaser);
}

TEST_F(JumpTest, RecycledSegmentMeetsNothingOnTheWay) {
    GameObject* segment = world.CreateObject("Segment");
    GameObject* barrier = Box("Barrier", {0, 0, 0}, {2, 2, 0.2f}, segment);
    segment->transform.localPosition.z = -5;
    Steps(1);
    segment->SetActive(false);
    segment->transform.localPosition.z = 30;
    segment->SetActive(true);
    ExpectNothingMet(barrier);
}

}  // namespace
}  // namespace vantrek
