/*
 * Tests what touching something does to the running character, first as a verdict and then in its
 * consequences. ClassifyContact turns a contact into a TypeCollider, while OnCollisionEnter and
 * the reaction methods change the state of the run, which the tests read back from Modules and the
 * hero. The earlier groups build their contacts by hand, so the character's position, its old
 * position and the obstacle have to be set up before the call. The last two groups load real
 * templates and move them at the character frame by frame, leaving the contacts to the simulation.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/support/LoggedErrors.h"

namespace vantrek::test {
namespace {

// One contact fixture: the character at `heroX` (rolling or not) coming from lane 0, an obstacle of
// `size` at `centre` with its kind and wall flags, touched at `point`.
struct ContactCase {
    const char* name;
    // 0 is the middle of the old lane; 2.5 is halfway to the lane at 5.
    float heroX;
    // The height of the feet: 2 stands them on a box 2 high whose centre is at height 1.
    float heroY;
    bool rolling;
    Vector3 centre;
    Vector3 size;
    TypeBarrier kind;
    // Both rows that set this expect a left side contact, although their obstacle is straight
    // ahead at x 0.
    bool wallLeft;
    // Handed to the classifier as it is, so it need not lie on the obstacle: in the side hit at
    // lane 5 the box starts at x 4, but the point is at 2.9.
    Vector3 point;
    TypeCollider expected;
};

class Classification : public HeroFixture, public testing::WithParamInterface<ContactCase> {};

// Calls the classifier alone and runs no frames, so a row tests the verdict without any crash,
// bounce or stumble following from it.
TEST_P(Classification, FollowsTheSideAndTheObstaclesKind) {
    const ContactCase& c = GetParam();
    heroObject->transform.SetPosition({c.heroX, c.heroY, 0});
    // The old lane decides between side and head-on. With the character at 2.5, an obstacle at x 5
    // lies in the lane it is heading for and gives right; one at 0.5 lies in the lane it is
    // leaving and gives front.
    hero->oldPointBefore = {0, c.heroY, 0};
    if (c.rolling) {
        // The rolling pose is set by hand because no frame runs to bring it about: the flag, the
        // body's scale and its lowered centre have to agree, or the contact would be measured
        // against a standing body.
        hero->isDown = true;
        body->transform.localScale.y = 1;
        body->transform.localPosition.y = 0.5f;
    }
    BarrierInformation* info = Obstacle(c.centre, c.size);
    info->typeBarrier = c.kind;
    info->isWallLeft = c.wallLeft;
    EXPECT_EQ(hero->ClassifyContact(ContactWith(info->gameObject(), c.point)), c.expected);
}

// A box's top is centre.y plus half of size.y, and its near face centre.z minus half of size.z:
// centre {0, 1, 5.4} with size {2, 2, 10} gives a top at 2 and a face at 0.4, the z of the head-on
// point. Many rows differ from another in one value, which is then the cause of the other verdict:
// LandingOnARoof and AlwaysFallOnItsTop differ in the kind, HeadOn and WallFlagTurnsHeadOnIntoSide
// in the wall flag, and the last two in rolling. Keep such pairs equal otherwise when changing a
// number.
INSTANTIATE_TEST_SUITE_P(Cases, Classification,
                         testing::Values(
                             // A box 2 high: its top at 2, where the character's feet touch it.
                             ContactCase{"LandingOnARoof",
                                         0,
                                         2,
                                         false,
                                         {0, 1, 5},
                                         {2, 2, 10},
                                         TypeBarrier::normal,
                                         false,
                                         {0, 2, 0},
                                         TypeCollider::bottom},
                             // The feet 2 below a top at 4: more than 1.5 below it is no landing.
                             ContactCase{"TooLowALandingIsACrash",
                                         0,
                                         2,
                                         false,
                                         {0, 2, 5},
                                         {2, 4, 10},
                                         TypeBarrier::normal,
                                         false,
                                         {0, 2, 0},
                                         TypeCollider::front},
                             ContactCase{"NeverFallHasNoTooLowLanding",
                                         0,
                                         2,
                                         false,
                                         {0, 2, 5},
                                         {2, 4, 10},
                                         TypeBarrier::neverFall,
                                         false,
                                         {0, 2, 0},
                                         TypeCollider::bottom},
                             ContactCase{"SideHitInTheTargetLane",
                                         2.5f,
                                         0,
                                         false,
                                         {5, 1, 0},
                                         {2, 2, 10},
                                         TypeBarrier::normal,
                                         false,
                                         {2.9f, 1, 0},
                                         TypeCollider::right},
                             ContactCase{"SideHitFromTheLaneLeftIsHeadOn",
                                         2.5f,
                                         0,
                                         false,
                                         {0.5f, 1, 0},
                                         {2, 2, 10},
                                         TypeBarrier::normal,
                                         false,
                                         {2.1f, 1, 0},
                                         TypeCollider::front},
                             ContactCase{"HeadOn",
                                         0,
                                         0,
                                         false,
                                         {0, 1, 5.4f},
                                         {2, 2, 10},
                                         TypeBarrier::normal,
                                         false,
                                         {0, 1, 0.4f},
                                         TypeCollider::front},
                             ContactCase{"NeverFallInTheMiddleOfTheOldLane",
                                         0,
                                         0,
                                         false,
                                         {0, 1, 5.4f},
                                         {2, 2, 10},
                                         TypeBarrier::neverFall,
                                         false,
                                         {0, 1, 0.4f},
                                         TypeCollider::bottom},
                             ContactCase{"AnObjectAlreadyBehindIsGround",
                                         0,
                                         0,
                                         false,
                                         {0, 1, -5.4f},
                                         {2, 2, 10},
                                         TypeBarrier::normal,
                                         false,
                                         {0, 1, -0.4f},
                                         TypeCollider::bottom},
                             ContactCase{"AlwaysFallOnItsTop",
                                         0,
                                         2,
                                         false,
                                         {0, 1, 5},
                                         {2, 2, 10},
                                         TypeBarrier::alwaysFall,
                                         false,
                                         {0, 2, 0},
                                         TypeCollider::front},
                             ContactCase{"AlwaysFallMarkedAsWall",
                                         0,
                                         2,
                                         false,
                                         {0, 1, 5},
                                         {2, 2, 10},
                                         TypeBarrier::alwaysFall,
                                         true,
                                         {0, 2, 0},
                                         TypeCollider::left},
                             ContactCase{"WallFlagTurnsHeadOnIntoSide",
                                         0,
                                         0,
                                         false,
                                         {0, 1, 5.4f},
                                         {2, 2, 10},
                                         TypeBarrier::normal,
                                         true,
                                         {0, 1, 0.4f},
                                         TypeCollider::left},
                             ContactCase{"SlowSpeedWhateverTheSide",
                                         0,
                                         2,
                                         false,
                                         {0, 1, 5},
                                         {2, 2, 10},
                                         TypeBarrier::slowSpeed,
                                         false,
                                         {0, 2, 0},
                                         TypeCollider::slower},
                             // 0.3 above the feet of a rolling body (half its height) is already below -0.1.
                             ContactCase{"RollingLandsHigherOnItsBody",
                                         0,
                                         2,
                                         true,
                                         {0, 1, 5},
                                         {2, 2, 10},
                                         TypeBarrier::normal,
                                         false,
                                         {0, 2.3f, 0},
                                         TypeCollider::bottom},
                             ContactCase{"StandingTheSamePointIsHeadOn",
                                         0,
                                         2,
                                         false,
                                         {0, 1, 5},
                                         {2, 2, 10},
                                         TypeBarrier::normal,
                                         false,
                                         {0, 2.3f, 0},
                                         TypeCollider::front}),
                         [](const testing::TestParamInfo<ContactCase>& param) {
                             // GoogleTest builds the test's name from this, so each row's name has
                             // to be unique and made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

// Classifying also has a side effect: the ground touched is stored in checkEnterExitCol. The box's
// top is at -0.5 + 0.5 = 0, level with the contact point.
TEST_F(HeroFixture, PlainGroundUnderTheFeetIsRememberedAsTheObjectStoodOn) {
    GameObject* ground = Box({0, -0.5f, 10}, {10, 1, 10}, true);
    EXPECT_EQ(hero->ClassifyContact(ContactWith(*ground, {0, 0, 0})), TypeCollider::bottom);
    EXPECT_EQ(hero->checkEnterExitCol.Get(), ground);
}

// Starts each test with the chaser at distance 2. A stumble takes one off, and 0 is the catch that
// ends the run.
class Reactions : public HeroFixture {
  protected:
    Reactions() { Modules::distanceEnemy = 2; }

    // Puts the character halfway between lanes 0 and 5 and lets it touch an obstacle in lane 5.
    // Position and old lane are set again on each call, so a second call repeats the same contact
    // wherever the first one left the character.
    void SideHit() {
        BarrierInformation* info = Obstacle({5, 1, 0}, {2, 2, 2});
        heroObject->transform.SetPosition({2.5f, 0, 0});
        hero->oldPointBefore = {0, 0, 0};
        // Goes through OnCollisionEnter rather than the classifier, so the verdict and the
        // reaction to it are tested together.
        hero->OnCollisionEnter(ContactWith(info->gameObject(), {2.9f, 1, 0}));
    }
};

TEST_F(Reactions, TwoStumblesWithinTheChasersReturnAreACatch) {
    Modules::distanceEnemy = 2;
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider);
    // Still within the five seconds after which the chaser falls back, so the distance is 1 when
    // the second stumble comes.
    Seconds(4);
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // The fall status tells the endings apart: fallC for the catch, fallB for a second side
    // contact, fallA for a head-on crash into an obstacle with the front falling type.
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
}

TEST_F(Reactions, TheChaserFallsBackFiveSecondsAfterAStumble) {
    Modules::distanceEnemy = 2;
    hero->ColliderObjectSlowSpeed();
    // Just past the five seconds, with a margin of 0.1 so that the check does not hang on the
    // exact frame.
    Seconds(5.1);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    // Counts as a first stumble again: the distance was back at 2, so this one does not reach 0
    // and play goes on.
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(Reactions, WithTheHoverboardTheCatchCostsTheBoardInstead) {
    Modules::containMesItems = world.CreateObject("Timers");
    Modules::useSkis = true;
    Modules::SetPanelShowItem(TypeItems::hoverboard, "");
    // The state after one stumble; without the board the next one would be the catch.
    Modules::distanceEnemy = 1;
    hero->ColliderObjectSlowSpeed();
    // Back to 2 instead of down to 0: the board's loss also sends the chaser away.
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // Distance and status are checked at once, but the board only after half a second of frames,
    // by which time it has to be gone.
    Seconds(0.5);
    EXPECT_FALSE(Modules::useSkis);
}

TEST_F(Reactions, ASecondSideContactDuringABounceBackIsACrashTowardsTheScreen) {
    SideHit();
    EXPECT_FALSE(hero->doneBackHero);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // No frame runs between the two hits, so the bounce back from the first is still under way, as
    // doneBackHero being false shows.
    SideHit();
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
}

// The counterpart of the test above: with no second contact, two seconds are enough to bring the
// character from x 2.5 back to the old lane at 0 and the track's speed factor back to 1.
TEST_F(Reactions, ABounceBackReturnsToTheLaneLeft) {
    SideHit();
    Seconds(2);
    EXPECT_TRUE(hero->doneBackHero);
    EXPECT_FLOAT_EQ(Position().x, 0);
    EXPECT_EQ(Modules::speedAddMoreUse, 1);
}

TEST_F(Reactions, NoContactHasAnyEffectInAFlight) {
    // Each flight flag is tried alone and cleared before the next, so a flag that failed to
    // protect could not hide behind another.
    for (bool* flag : {&Modules::useRocket, &Modules::useJumper, &Modules::useCable}) {
        *flag = true;
        // The same geometry as the HeadOn row, which is classified as front and would otherwise be
        // a crash.
        BarrierInformation* info = Obstacle({0, 1, 5.4f}, {2, 2, 10});
        hero->OnCollisionEnter(ContactWith(info->gameObject(), {0, 1, 0.4f}));
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        *flag = false;
    }
}

TEST_F(Reactions, AHeadOnCrashFallsAndOffersTheContinueLater) {
    BarrierInformation* info = Obstacle({0, 1, 5.4f}, {2, 2, 10});
    info->typeFalling = TypeFalling::front;
    GameObject* box = world.CreateObject("SaveMe");
    // Starts inactive, so that its becoming active is the sign that the offer was made.
    box->SetActive(false);
    Modules::mesSaveMeBox = box;
    // A bare box: the offer's own component is not on it, and calling it is logged as a fault.
    ExpectLoggedError missingOffer("StartShowMessage has no receiver");
    hero->OnCollisionEnter(ContactWith(info->gameObject(), {0, 1, 0.4f}));
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // The offer has to come between 0.9 and 1.1 seconds after the crash: the first check finds the
    // box still hidden, the second, 0.2 seconds later, finds it shown.
    Seconds(0.9);
    EXPECT_FALSE(box->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(box->activeSelf());
}

TEST_F(Reactions, WithTheHoverboardAHeadOnContactCostsTheBoard) {
    Modules::useSkis = true;
    // Made with Box and given no kind or falling type here, so the board has to protect against a
    // plain solid object too.
    GameObject* wall = Box({0, 1, 5.4f}, {2, 2, 10}, true);
    hero->OnCollisionEnter(ContactWith(*wall, {0, 1, 0.4f}));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(Reactions, ACrashOnTheBonusRoadEndsTheBonusRoadInstead) {
    Modules::useBonus = true;
    hero->ColliderWithBarrier(TypeFalling::front);
    // The crash gives bonusEffect where an ordinary one gives over, so the run itself survives.
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(hero->overBonusRoad);
    // A later call to SetDownBonusRoad must not take the status out of bonusEffect.
    hero->SetDownBonusRoad(2);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
}

// The real ramp, stretched over two rows of a segment, with a carriage behind it, scrolled at the
// running character as the track scrolls its segments.
class RampRun : public HeroFixture {
  protected:
    RampRun() : library(VANTREK_CONTENT_DIR) {
        world.SetContent(&library);
        ramp = world.Instantiate(*library.Template(world, "TrackRamp"), nullptr, Vector3{0, 0, 10});
        ramp->transform.localScale = {1, 1, 5};
        // The roof is at 1.8 + 1.8 = 3.6, the height the character has to reach, and the carriage
        // spans z 12.5 to 32.5.
        carriage = Box({0, 1.8f, 22.5f}, {4, 3.6f, 20});
    }

    // Moves the world instead of the character, which is meant to stay at z 0. Ramp and carriage
    // move by the same distance, so the way from one to the other keeps its shape.
    void Scroll(float distance) {
        for (GameObject* object : {ramp, carriage})
            object->transform.localPosition.z -= distance;
    }

    ContentLibrary library;
    GameObject* ramp = nullptr;
    GameObject* carriage = nullptr;
};

TEST_F(RampRun, TheCharacterIsCarriedUpOntoTheRoofAndNeverPushedBackAlongTheTrack) {
    // Half a unit a frame: 30 units a second, about the speed of a run.
    for (int frame = 0; frame < 40; ++frame) {
        // The objects move before the frame runs, so the simulation meets them at their new place.
        // After 40 frames they have come 20 units, and the carriage spans z -7.5 to 12.5, under
        // the character.
        Scroll(0.5f);
        Frames(1);
        // Checked in every frame, since a push back that was corrected later would not show at the
        // end.
        ASSERT_NEAR(Position().z, 0, 1e-3f) << "frame " << frame;
        ASSERT_EQ(Modules::statusGame, StatusGame::play) << "frame " << frame;
    }
    EXPECT_NEAR(Position().y, 3.6f, 1e-3f) << "on the carriage's roof";
    // The height alone could also come from a jump or a hover; this shows that the carriage is
    // what the character stands on.
    EXPECT_EQ(hero->checkEnterExitCol.Get(), carriage);
}

// The real cones in the middle lane, scrolled at the running character as the track scrolls them:
// at the run's speed, standing still while a stumble holds the track.
class ConesRun : public HeroFixture {
  protected:
    ConesRun() : library(VANTREK_CONTENT_DIR) {
        world.SetContent(&library);
        cones = world.Instantiate(*library.Template(world, "TrackCones"), nullptr, Vector3{0, 0, 8});
    }

    // Half a unit a frame at full speed: 30 units a second, about the speed of a run.
    void Scroll(int frames) {
        // A failing ASSERT leaves only this function, not the test that called it, which goes on
        // to its own checks.
        for (int frame = 0; frame < frames; ++frame) {
            // The factor is read anew each frame, so a stumble during the loop stops the cones at
            // once: 0.5 a frame at factor 1, nothing at factor 0.
            cones->transform.localPosition.z -= 0.5f * Modules::speedAddMoreUse;
            Frames(1);
            ASSERT_NEAR(Position().z, 0, 1e-3f) << "never pushed back along the track";
        }
    }

    ContentLibrary library;
    GameObject* cones = nullptr;
};

TEST_F(ConesRun, ConesStillInTheWayWhenTheTrackMovesOnNeverShoveTheCharacterOffTheTrack) {
    Modules::distanceEnemy = 2;
    // At full speed 20 frames would carry the cones 10 units, from z 8 past the character, so the
    // stumble has to happen within this call.
    Scroll(20);
    ASSERT_EQ(Modules::distanceEnemy, 1) << "the first stumble brings the chaser near";
    ASSERT_EQ(Modules::speedAddMoreUse, 0) << "and holds the track";
    // Rolling begins while the cones are held against the character, which sets up the case
    // tested: a body that changes its height among them.
    hero->MoveDown(true);
    Scroll(60);  // the roll ends inside the cones and the track moves on; Scroll checks z every frame
    EXPECT_NEAR(Position().y, 0, 1e-3f) << "still on the ground, not out of the world";
    // Standing up inside the cones meets them again: a second stumble with the chaser near is a catch.
    EXPECT_EQ(Modules::distanceEnemy, 0) << "caught";
}

}  // namespace
}  // namespace vantrek::test
