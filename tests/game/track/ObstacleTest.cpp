/*
 * Checks when an obstacle is present, when it moves and when it signals or switches off. CallStart
 * decides on presence from the session state in Modules and starts the obstacle or its substitute
 * coins; FixedUpdate then handles movement, horn, lights and removal. Distances are measured along
 * z from the near end, so the tests place the centre half a length further. CallStart has to run
 * before the steps, and again for every new pass.
 */
#include <gtest/gtest.h>

#include "game/session/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {
namespace {

class ObstacleTest : public GameStateFixture {
  protected:
    ObstacleTest() {
        // The baseline in which a nearby obstacle is present; with gameGuide at "YES" each one
        // would be switched off and hide the rule under test.
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
    }

    BarrierController* Barrier(float z, float length) {
        GameObject* object = world.CreateObject("Barrier");
        object->transform.localPosition = Vector3{0, 0, z};
        auto* barrier = object->AddComponent<BarrierController>();
        barrier->lengthBarrier = length;
        barriers.push_back(barrier);
        return barrier;
    }

    // The physics steps of every obstacle made here, one by one.
    void FixedSteps(int count) {
        for (int i = 0; i < count; ++i) {
            // Steps are called by hand, so inactive objects have to be left out here as the engine
            // would leave them out.
            for (BarrierController* b : barriers)
                if (b->gameObject().activeInHierarchy()) b->FixedUpdate();
        }
    }

    std::vector<BarrierController*> barriers;
};

struct PresenceCase {
    const char* name;
    StatusGame status;
    float nearEnd;
    float length;
    bool jetpack;
    bool present;
};

class ObstaclePresence : public ObstacleTest, public testing::WithParamInterface<PresenceCase> {};

TEST_P(ObstaclePresence, FollowsTheSessionState) {
    const PresenceCase& c = GetParam();
    Modules::statusGame = c.status;
    Modules::useRocket = c.jetpack;
    // Turns the near end into the centre: a near end of 30 with length 2 puts the object at z =
    // 31.
    BarrierController* barrier = Barrier(c.nearEnd + 0.5f * c.length, c.length);
    barrier->CallStart();
    EXPECT_EQ(barrier->gameObject().activeSelf(), c.present);
    EXPECT_EQ(barrier->startNow, c.present);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObstaclePresence,
    testing::Values(PresenceCase{"PlayNearby", StatusGame::play, 5, 2, false, true},
                    PresenceCase{"MenuAtTakeOffRange", StatusGame::menu, 30, 2, false, false},
                    PresenceCase{"MenuJustBeyond", StatusGame::menu, 30.5f, 2, false, true},
                    PresenceCase{"FlightNearby", StatusGame::flyScene, 10, 2, false, false},
                    PresenceCase{"OverAnywhere", StatusGame::over, 80, 2, false, false},
                    PresenceCase{"JetpackShortOne", StatusGame::play, 40, 3, true, false},
                    PresenceCase{"JetpackLongerOne", StatusGame::play, 40, 3.5f, true, true}),
    [](const testing::TestParamInfo<PresenceCase>& param) { return std::string(param.param.name); });

TEST_F(ObstacleTest, TheTutorialSwitchesEveryObstacleOff) {
    Modules::gameGuide = "YES";
    BarrierController* barrier = Barrier(50, 2);
    barrier->CallStart();
    EXPECT_FALSE(barrier->gameObject().activeSelf());
}

TEST_F(ObstacleTest, AnAbsentObstacleBringsOutItsSubstituteCoinsInstead) {
    BarrierController* barrier = Barrier(50, 2);
    // A chance of 0 makes the absence certain, so the test does not depend on a random draw.
    barrier->percentShow = 0;
    GameObject* row = world.CreateObject("Row");
    row->SetActive(false);
    std::vector<ItemInformation*> coins;
    for (int i = 0; i < 3; ++i) {
        GameObject* coin = world.CreateObject("Coin", row);
        coin->transform.localPosition = Vector3{0, 1, 50.0f + static_cast<float>(i)};
        // The row and each coin start switched off separately. Activating the row alone would
        // leave the coins dark, so each coin must be switched on and started as well.
        coin->SetActive(false);
        coins.push_back(coin->AddComponent<ItemInformation>());
    }
    barrier->objectOther = row;
    barrier->CallStart();
    EXPECT_FALSE(barrier->gameObject().activeSelf());
    EXPECT_TRUE(row->activeSelf());
    for (ItemInformation* coin : coins) {
        EXPECT_TRUE(coin->gameObject().activeSelf());
        EXPECT_TRUE(coin->startNow);
    }
}

TEST_F(ObstacleTest, AVehicleMovesAFixedStepPerPhysicsStepOnlyOnceWithinReach) {
    Modules::speedGame = 1;
    // The centre at 111 and length 20 put the near end at 101, just out of reach, so the first
    // step must not move it.
    BarrierController* train = Barrier(101 + 10, 20);
    train->speedMove = -0.5f;
    train->CallStart();
    FixedSteps(1);
    EXPECT_FLOAT_EQ(train->transform().position().z, 111);
    // Now the near end is at 100 and movement begins: one step of −0.5 gives 109.5, four more give
    // 107.5.
    train->transform().localPosition.z = 110;
    FixedSteps(1);
    EXPECT_FLOAT_EQ(train->transform().position().z, 109.5f);
    FixedSteps(4);
    EXPECT_FLOAT_EQ(train->transform().position().z, 107.5f);
}

TEST_F(ObstacleTest, AnObstacleSwitchesOffOnceItIsFarEnoughBehind) {
    // The near end is at −29 and the obstacle stays on; one unit further back, at −30, it switches
    // off.
    BarrierController* barrier = Barrier(-29 + 10, 20);
    barrier->CallStart();
    FixedSteps(1);
    EXPECT_TRUE(barrier->gameObject().activeSelf());
    barrier->transform().localPosition.z = -30 + 10;
    FixedSteps(1);
    EXPECT_FALSE(barrier->gameObject().activeSelf());
}

TEST_F(ObstacleTest, TheHornAndLightsFireOncePerPassAndOnlyNearTheCharacter) {
    GameObject* hero = world.CreateObject("Hero");
    Modules::mainCharacter = hero;
    BarrierController* train = Barrier(75, 4);
    GameObject* lights = world.CreateObject("Lights", &train->gameObject());
    train->listLights = lights;
    train->speedMove = -0.5f;
    Modules::speedGame = 1;
    train->CallStart();
    // Lights was created switched on, so it is CallStart that darkens it before the pass.
    EXPECT_FALSE(lights->activeSelf());
    // Nine steps bring the centre from 75 to 70.5, still too far; two more bring it to 69.5, and
    // the signal fires in between.
    FixedSteps(9);
    EXPECT_FALSE(train->statusPlay);
    FixedSteps(2);
    EXPECT_TRUE(train->statusPlay);
    EXPECT_TRUE(lights->activeSelf());

    // The next pass, seen from another lane, stays dark.
    lights->SetActive(false);
    hero->transform.localPosition = Vector3{5, 0, 0};
    train->transform().localPosition.z = 75;
    // Starting again rearms the signal. Twenty steps take the train to 65, well past the trigger,
    // so statusPlay is set, but the character at x = 5 is too far to the side for the lights.
    train->CallStart();
    FixedSteps(20);
    EXPECT_TRUE(train->statusPlay);
    EXPECT_FALSE(lights->activeSelf());
}

}  // namespace
}  // namespace vantrek::test
