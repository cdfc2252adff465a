/*
 * Checks how the chaser trails the character and when its look is visible, then how the camera
 * lowers its offset and glides back after being parked. The chaser tests share a fixture that
 * steps the chaser alone through Steps, or the whole world through Seconds. The height cases are a
 * table feeding one parameterised test, and the parking test runs on the plain HeroFixture.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/hero/CameraController.h"
#include "game/hero/EnemyController.h"
#include "tests/game/hero/HeroFixture.h"

namespace vantrek::test {
namespace {

class Chaser : public HeroFixture {
  protected:
    // ReStart comes last, after both z limits are set and a frame has run, so a test begins with
    // the chaser at z = -4 and its look on. "Look" is the child(0) the tests read.
    Chaser() {
        GameObject* object = world.CreateObject("Chaser");
        world.CreateObject("Look", object);
        chaser = object->AddComponent<EnemyController>();
        chaser->pointZNear = -4;
        chaser->pointZFar = -20;
        Frames(1);
        chaser->ReStart(false);
    }

    // The physics steps of the chaser alone, with the character where the test puts it.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            chaser->FixedUpdate();
    }

    EnemyController* chaser = nullptr;
};

// For nine steps the old values stay, x = 0 and run. The tenth brings out x = 5 and the jump, and
// nine entries are left in stepHero.
TEST_F(Chaser, ReplaysTheCharacterNineStepsLate) {
    heroObject->transform.SetPosition({5, 0, 0});
    hero->statusHero = StatusHero::jump;
    Steps(9);
    EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, 0);
    EXPECT_EQ(chaser->mesRunAniNow, StatusHero::run);
    Steps(1);
    EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, 5);
    EXPECT_EQ(chaser->mesRunAniNow, StatusHero::jump);
    EXPECT_EQ(chaser->stepHero.size(), 9u);
}

TEST_F(Chaser, StandsNearAndVisibleAtTheStartThenRunsBackAndHides) {
    EXPECT_FLOAT_EQ(chaser->transform().position().z, -4);
    EXPECT_TRUE(chaser->gameObject().child(0)->activeSelf());
    // At 2 the chaser drops back: after 0.2 seconds it is moving but still visible, and after 3.2
    // it has covered the 16 units from -4 to -20 and its look is off.
    Modules::distanceEnemy = 2;
    Seconds(0.2);
    EXPECT_TRUE(chaser->mesMoveNearFar);
    EXPECT_TRUE(chaser->gameObject().child(0)->activeSelf());
    Seconds(3);
    EXPECT_FLOAT_EQ(chaser->transform().position().z, -20);
    EXPECT_FALSE(chaser->gameObject().child(0)->activeSelf());
}

TEST_F(Chaser, TheCatchPutsItNearAndVisibleInItsLane) {
    Modules::distanceEnemy = 2;
    Seconds(3);
    // The lane is set by hand, so the checks below show that the catch changes z and leaves x
    // alone.
    chaser->transform().SetPosition({5, 0, -20});
    hero->ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_FLOAT_EQ(chaser->transform().position().z, -4);
    EXPECT_FLOAT_EQ(chaser->transform().position().x, 5);
    EXPECT_TRUE(chaser->gameObject().child(0)->activeSelf());
}

TEST_F(Chaser, OnTheBonusRoadItStaysHidden) {
    chaser->HideMesh();
    Modules::useBonus = true;
    chaser->ShowMesh();
    EXPECT_FALSE(chaser->gameObject().child(0)->activeSelf());
}

struct HeightCase {
    const char* name;
    float y;
    // Taken off the base height of 6: at y = 5 the expected offset is 6 - 2.4 = 3.6.
    float lowered;
};

class CameraHeight : public HeroFixture, public testing::WithParamInterface<HeightCase> {};

TEST_P(CameraHeight, LowersTheOffsetUnderRoofs) {
    auto* camera = world.CreateObject("Camera")->AddComponent<CameraController>();
    camera->deltaPoint = {0, 6, -8};
    const HeightCase& c = GetParam();
    EXPECT_NEAR(camera->OffsetAt(c.y, true).y, 6 - c.lowered, 1e-4);
    EXPECT_FLOAT_EQ(camera->OffsetAt(c.y, false).y, 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraHeight,
                         testing::Values(HeightCase{"OnTheGround", 0, 0.4f}, HeightCase{"OnARoof", 5, 2.4f},
                                         HeightCase{"HighUp", 14, 0}, HeightCase{"LowerLevel", -10, 4.28f}),
                         [](const testing::TestParamInfo<HeightCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(HeroFixture, TheParkedCameraWaitsThenGlidesBackWithItsNewFollowTime) {
    GameObject* object = world.CreateObject("Camera");
    auto* camera = object->AddComponent<CameraController>();
    camera->objectFollow = heroObject;
    camera->mesStartFollow = true;
    camera->deltaPoint = {0, 6, -8};
    // Parked for 1.5 seconds: at 1.4 it has not moved from 19.5, and four seconds later it is
    // within 0.1 of 6.
    camera->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, 1.5f, 1);
    Seconds(1.4);
    EXPECT_FLOAT_EQ(object->transform.position().y, 19.5f);
    Seconds(4);
    EXPECT_NEAR(object->transform.position().y, 6, 0.1);
    EXPECT_FLOAT_EQ(camera->timeFollow, 1);
    camera->UpdateDeltaPoint({0, 3, 0});
    camera->originDeltaPoint = {0, 6, -8};
    camera->ResetDeltaPoint();
    EXPECT_EQ(camera->deltaPoint, (Vector3{0, 6, -8}));
}

}  // namespace
}  // namespace vantrek::test
