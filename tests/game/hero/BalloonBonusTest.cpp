/*
 * Follows the character through two trips away from the normal track, the balloon flight and the
 * bonus road. A test hands a pickup to the character or starts the exit directly, then runs frames
 * until a flag, the game status or the playing clip shows that the next phase has begun. The
 * phases are tied together by the shared state in Modules, by clips that hand over when they
 * finish and by the animation of the covering effect. The tests therefore check the order of the
 * phases as much as their results, including crashes and power-ups that end in the middle.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/hero/EnemyController.h"
#include "game/hud/PanelShowUseItem.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"
#include "tests/game/hero/HeroFixture.h"

namespace vantrek::test {
namespace {

// The character with the game's own clips for the balloon and the bonus road, a track generator
// with three normal scenes and no segments (so a new scene shows as a changed scene index), the
// bonus road's covering effect with its real state machine, and a chaser. The balloon climbs 30
// units at 20 a second and hangs a second there, so a flight takes a few seconds.
class AwayFromTheTrack : public HeroFixture {
  protected:
    AwayFromTheTrack() {
        world.SetContent(&content);
        // The object is off while the clip list is filled and comes back on only once the list is
        // complete.
        heroObject->SetActive(false);
        auto* player = heroObject->AddComponent<Animation>();
        player->clips = {"HeroRun",  "HeroFall",    "HeroCallBoard", "HeroBalloon",
                         "HeroLand", "HeroDieBack", "HeroIdle",      "HeroJumpA"};
        heroObject->SetActive(true);
        hero->aniHero = player;
        hero->aniRunNormal = "HeroRun";
        hero->aniFallNormal = "HeroFall";
        hero->aniMoveUp = "HeroCallBoard";
        hero->aniDriver = "HeroBalloon";
        hero->aniMoveDown = "HeroLand";
        hero->aniDieBack = "HeroDieBack";
        hero->aniIdleMenu = "HeroIdle";
        hero->aniRunBonus = "HeroJumpA";
        hero->balloonHeight = 30;
        // The climb runs at twice this value: the climbing test measures 10 units in half a
        // second, which is 20 a second.
        hero->speedBalloonFly = 10;
        hero->timeFlying = 1;
        hero->speedJumpBonus = 10;

        // The parent of the power-up countdowns; a test counts its children to see whether they
        // have closed.
        Modules::containMesItems = world.CreateObject("Timers");
        track = world.CreateObject("Track")->AddComponent<TerrainController>();
        track->listIndexScenesNormal = {0, 1, 2};
        cover = world.CreateObject("Cover");
        // The cover stays off after its machine is set, so a test can see the pickup or the exit
        // switch it on.
        cover->SetActive(false);
        cover->AddComponent<Animator>()->machine = "BonusRoadCover";
        Modules::panelBGEffectBonus = cover;
        GameObject* chaserObject = world.CreateObject("Chaser");
        // This must be the chaser's first child, since ChaserShown reads child 0.
        world.CreateObject("Look", chaserObject);
        chaser = chaserObject->AddComponent<EnemyController>();
        Frames(1);
    }

    // Builds a root object, so its local position is also its world position. The world owns it,
    // and the returned pointer is only for the test's use.
    GameObject* Pickup(TypeItems kind, Vector3 at) {
        GameObject* pickup = world.CreateObject("Pickup");
        pickup->transform.localPosition = at;
        pickup->AddComponent<BoxCollider>()->isTrigger = true;
        world.CreateObject("Mesh", pickup);
        pickup->AddComponent<ItemInformation>()->typeItem = kind;
        return pickup;
    }

    // Calls the trigger handler directly, so no physics contact is needed and a pickup in a side
    // lane can be taken from the middle one.
    void Take(GameObject& pickup) { hero->OnTriggerEnter(*pickup.GetComponent<BoxCollider>()); }

    // Frames until the condition holds, at most `seconds` of them; whether it came to hold.
    template <typename Condition>
    bool Within(double seconds, Condition condition) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. Within(0.5, ...) runs at most 30 frames.
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            if (condition()) return true;
            world.Frame(1.0 / 60);
        }
        return condition();
    }

    bool CoverShows() const { return cover->GetComponent<Animator>()->IsInState("BGEffectBonusRoadShow"); }
    bool ChaserShown() const { return chaser->gameObject().child(0)->activeSelf(); }

    ContentLibrary content{VANTREK_CONTENT_DIR};
    TerrainController* track = nullptr;
    GameObject* cover = nullptr;
    EnemyController* chaser = nullptr;
};

class Balloon : public AwayFromTheTrack {
  protected:
    // Takes a balloon in the right lane and waits for the take-off clip to hand over to the flight.
    void TakeOff() {
        balloon = Pickup(TypeItems::balloon, {5, 1, 0});
        Take(*balloon);
        ASSERT_TRUE(Within(1, [&] { return hero->mesFlyBalloon; }));
    }

    GameObject* balloon = nullptr;
};

TEST_F(Balloon, TheTakeOffCarriesACopyOfThePickupAndStopsEveryMove) {
    // A distance of 1 means that the chaser is near; the take-off must put it back to 2.
    Modules::distanceEnemy = 1;
    // A move to the left is under way when the balloon in the right lane is taken. The character
    // must end at x 5 in lane 1, so the pickup's place wins over the unfinished move.
    hero->MoveLeft(true);
    ASSERT_TRUE(hero->mesStartMove);
    balloon = Pickup(TypeItems::balloon, {5, 1, 0});
    Take(*balloon);

    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(hero->numberLaneOld, 1);
    EXPECT_FLOAT_EQ(Position().x, 5);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonUp);
    EXPECT_FALSE(balloon->activeSelf());
    GameObject* carried = hero->myHotAirBalloon.Get();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->parent(), heroObject);
    EXPECT_FALSE(carried->GetComponent<BoxCollider>()->enabled()) << "the copy must not be taken again";

    hero->MoveRight(true);
    hero->MoveUp(true);
    Frames(1);
    EXPECT_FALSE(hero->mesStartMove || hero->mesStartJump) << "moves wait for the landing";

    ASSERT_TRUE(Within(1, [&] { return hero->mesFlyBalloon; }));
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDriver);
    // With a kinematic body and no gravity, physics does not pull the character down while the
    // flight sets its height.
    EXPECT_TRUE(heroObject->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(heroObject->GetComponent<Rigidbody>()->useGravity);
}

TEST_F(Balloon, ATakeOffEndsTheFlightsButKeepsTheBoard) {
    // Three power-ups are on at once, so one take-off shows which of them it ends and which it
    // keeps.
    Modules::useSkis = Modules::useRocket = Modules::useJumper = true;
    Modules::SetPanelShowItem(TypeItems::jetpack, "");
    Take(*Pickup(TypeItems::balloon, {0, 1, 0}));
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_FALSE(Modules::useJumper);
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
}

TEST_F(Balloon, APowerUpRunningOutAtTheTakeOffLeavesTheFlightToGoOn) {
    Modules::useSkis = Modules::useMagnet = true;
    hero->typeAniRun = TypeAniRun::runSkisMagnet;
    Take(*Pickup(TypeItems::balloon, {0, 1, 0}));
    // Countdowns that ran out just before end now, as their panels close.
    hero->RemoveSkisItem(true);
    hero->RemoveMagnetItem(true);
    // The two fields part here: typeAniRun is the run to return to after the flight, while
    // mesAniRunNow is the clip now playing. Losing the power-ups may change the first but not the
    // second, because the flight starts only when the take-off clip hands over.
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonUp);
    EXPECT_TRUE(Within(1, [&] { return hero->mesFlyBalloon; })) << "the flight must not be left hanging";
}

TEST_F(Balloon, ItClimbsAsksForOneNewSceneAndHangsThereForItsTime) {
    TakeOff();
    ASSERT_EQ(track->indexScenesNow, 0);
    const float takeOff = Position().y;
    Seconds(0.5);
    // The tolerance of half a unit leaves room for one frame more or less, as a frame at this
    // speed covers about a third of a unit.
    EXPECT_NEAR(Position().y - takeOff, 10, 0.5f) << "20 units a second";
    EXPECT_EQ(track->indexScenesNow, 0) << "no new scene before the top";

    // mesFlyBalloon holds for the climb and the hang, while isFlying becomes true only at the top.
    ASSERT_TRUE(Within(2, [&] { return hero->isFlying; }));
    EXPECT_FLOAT_EQ(Position().y, 30);
    const int newScene = track->indexScenesNow;
    EXPECT_NE(newScene, 0);
    // Once asked, the same scene stays however long the hang: a second request would draw again.
    track->indexScenesNow = 7;
    // Scene 7 is not in the list of normal scenes, so a second draw could not leave it in place.
    // The wait ends inside the one second of hanging, and the 0.3 s further down goes past it.
    Seconds(0.8);
    EXPECT_TRUE(hero->mesFlyBalloon);
    EXPECT_EQ(track->indexScenesNow, 7);
    EXPECT_FLOAT_EQ(Position().y, 30);

    Seconds(0.3);
    EXPECT_FALSE(hero->mesFlyBalloon);
    EXPECT_FALSE(hero->isFlying);
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_FALSE(heroObject->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(heroObject->GetComponent<Rigidbody>()->useGravity);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDriver) << "it comes down hanging on";
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
}

TEST_F(Balloon, TheLandingLeavesTheBalloonOnTheGroundAndRunsOn) {
    TakeOff();
    ASSERT_TRUE(Within(5, [&] { return hero->checkFalling; }));
    // Fetched while the balloon is still carried, so that its new parent can be checked after the
    // landing.
    GameObject* carried = hero->myHotAirBalloon.Get();
    ASSERT_TRUE(Within(5, [&] { return hero->mesAniRunNow == TypeAniRun::balloonDown; }));
    EXPECT_FALSE(hero->checkFalling);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(carried->parent(), floor) << "it scrolls away with what it landed on";
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene) << "until the landing clip is over";

    ASSERT_TRUE(Within(1, [&] { return Modules::statusGame == StatusGame::play; }));
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
    // Moves are refused during the flight, so this one starting shows that control has come back.
    hero->MoveLeft(true);
    EXPECT_TRUE(hero->mesStartMove);
    Seconds(3.1);
    EXPECT_FALSE(hero->myHotAirBalloon) << "the balloon left behind is gone three seconds later";
}

TEST_F(Balloon, ACrashOnTheWayDownEndsTheFlightAndDropsTheBalloon) {
    TakeOff();
    ASSERT_TRUE(Within(5, [&] { return hero->checkFalling; }));
    BarrierInformation* info = Obstacle({5, 1, 5.4f}, {2, 2, 10});
    info->typeFalling = TypeFalling::front;
    // The contact is made by hand at z 0.4, the near face of an obstacle 10 long centred at 5.4.
    hero->OnCollisionEnter(ContactWith(info->gameObject(), {5, Position().y + 1, 0.4f}));
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
    EXPECT_FALSE(hero->mesFlyBalloon);
    EXPECT_FALSE(hero->isFlying);
    // The balloon is looked for only after a frame, which gives its removal time to take effect.
    Frames(1);
    EXPECT_FALSE(hero->myHotAirBalloon) << "a continue must not run on with the balloon on its back";
}

TEST_F(Balloon, ACrashOnTheWayUpEndsTheClimb) {
    TakeOff();
    // At 20 units a second this is about 6 of the 30 units, so the crash comes well before the top
    // and no new scene may have been asked for.
    Seconds(0.3);
    BarrierInformation* info = Obstacle({5, 1, 5.4f}, {2, 2, 10});
    hero->OnCollisionEnter(ContactWith(info->gameObject(), {5, Position().y + 1, 0.4f}));
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
    const float y = Position().y;
    Seconds(0.5);
    // A climb still running would add 10 units in this half second; falling is allowed, rising is
    // not.
    EXPECT_LE(Position().y, y) << "the crashed character must not go on rising";
    EXPECT_EQ(track->indexScenesNow, 0);
}

class BonusRoad : public AwayFromTheTrack {
  protected:
    // On the bonus road, running, as after the drop onto it.
    void OnTheRoad() {
        Modules::useBonus = true;
        Modules::statusGame = StatusGame::play;
        Modules::distanceEnemy = 2;
        chaser->HideMesh();
    }
};

TEST_F(BonusRoad, ThePickupLaunchesTheCharacterWhileTheRoadIsBuilt) {
    // The pickup lies in the left lane, so ending at x 0 shows that the launch also brings the
    // character to the middle.
    Take(*Pickup(TypeItems::roadBonus, {-5, 0, 0}));
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runBonus);
    EXPECT_TRUE(cover->activeSelf());
    ASSERT_TRUE(Within(3, [&] { return hero->hideMeshBonus; })) << "hidden once the cover is closed";
    EXPECT_FLOAT_EQ(Position().x, 0);
    EXPECT_FLOAT_EQ(Position().y, hero->jumpBonusHeight);
    EXPECT_FALSE(ChaserShown());
    // The wait in the air has no time limit of its own within this second; the flag set below is
    // what ends it.
    Seconds(1);
    EXPECT_FLOAT_EQ(Position().y, hero->jumpBonusHeight) << "it waits in the air for the road";
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);

    Modules::startBonusRoad = true;
    Frames(2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(hero->hideMeshBonus);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
    EXPECT_TRUE(Within(0.5, [&] { return hero->checkFalling; })) << "it drops onto the road";
}

// One way of leaving the road: typeAni is the number given to SetDownBonusRoad, and clip is the
// animation it must choose.
struct ExitCase {
    const char* name;
    int typeAni;
    TypeAniRun clip;
};

class BonusRoadExit : public BonusRoad, public testing::WithParamInterface<ExitCase> {};

TEST_P(BonusRoadExit, PlaysItsClipUnderTheCoverThenDropsBackOntoTheTrack) {
    const ExitCase& c = GetParam();
    OnTheRoad();
    // Starting in the right lane makes the return to the middle visible: both the lane number and
    // x must go back to 0.
    heroObject->transform.SetPosition({5, 0, 0});
    hero->numberLaneOld = hero->numberLaneNew = 1;
    hero->SetDownBonusRoad(c.typeAni);
    EXPECT_EQ(hero->mesAniRunNow, c.clip);
    EXPECT_TRUE(hero->overBonusRoad);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(cover->activeSelf());

    // Early in the exit the clip is playing but the cover has not closed yet, so the switch must
    // not have happened.
    Seconds(0.3);
    EXPECT_TRUE(Modules::useBonus) << "the road stays until the cover hides the switch";
    ASSERT_TRUE(Within(1, [&] { return Modules::statusGame == StatusGame::play; }));
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    EXPECT_FALSE(hero->overBonusRoad);
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_FLOAT_EQ(Position().x, 0);
    EXPECT_GT(Position().y, 15) << "dropped from the hoverbike's height";
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
    EXPECT_FALSE(ChaserShown()) << "a chaser left behind stays behind";

    ASSERT_TRUE(Within(3, [&] { return !hero->checkFalling; })) << "it lands on the track";
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    Seconds(0.5);
    EXPECT_FALSE(cover->activeSelf()) << "the cover lifts and switches itself off";
}

INSTANTIATE_TEST_SUITE_P(Cases, BonusRoadExit,
                         testing::Values(ExitCase{"FellOff", 0, TypeAniRun::fallNormal},
                                         ExitCase{"Crashed", 1, TypeAniRun::dieBack},
                                         ExitCase{"TookTheBox", 2, TypeAniRun::idleMenu}),
                         [](const testing::TestParamInfo<ExitCase>& param) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must differ from the others.
                             return std::string(param.param.name);
                         });

TEST_F(BonusRoad, FallingOffTheRoadEndsIt) {
    OnTheRoad();
    // Nothing calls the exit here: the character's own frame must notice that it is below the road
    // and start it.
    heroObject->transform.SetPosition({0, -6, 0});
    Frames(1);
    EXPECT_TRUE(hero->overBonusRoad);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
}

TEST_F(BonusRoad, ASecondEndWhileTheExitRunsChangesNothing) {
    OnTheRoad();
    hero->SetDownBonusRoad(2);
    // A crash would normally choose another clip, so the idle clip staying on shows that the
    // running exit ignores it.
    hero->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    ASSERT_TRUE(Within(1, [&] { return Modules::statusGame == StatusGame::play; }));
    // A second exit would put the status back to bonusEffect, and this extra time gives it the
    // chance to show.
    Seconds(0.5);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "one exit only";
}

TEST_F(BonusRoad, TheExitWaitsAsLongAsTheCoverNeeds) {
    OnTheRoad();
    // A cover that never closes over the screen holds the exit: the road is not pulled away while
    // the player could see it.
    GameObject* stuck = world.CreateObject("StuckCover");
    stuck->SetActive(false);
    // This machine does not bring the closed state that the exit waits for.
    stuck->AddComponent<Animator>()->machine = "Dialog";
    Modules::panelBGEffectBonus = stuck;
    hero->SetDownBonusRoad(0);
    // The other exits finish within one second, so after two the wait can only be due to the
    // cover.
    Seconds(2);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(Modules::useBonus);
    // The exit looks up the panel in Modules again while it waits, so a cover swapped in midway
    // can release it. It had already begun with the other panel, which is why this one is switched
    // on and triggered by hand.
    Modules::panelBGEffectBonus = cover;
    cover->SetActive(true);
    cover->GetComponent<Animator>()->SetTrigger("TriOpen");
    EXPECT_TRUE(Within(1, [&] { return Modules::statusGame == StatusGame::play; }));
}

TEST_F(BonusRoad, AChaserBroughtNearOnTheRoadIsShownAndFallsBackLater) {
    OnTheRoad();
    // Set after OnTheRoad, which puts the distance at 2. At 1 the exit must show the chaser, where
    // the exits above leave it hidden.
    Modules::distanceEnemy = 1;
    hero->SetDownBonusRoad(1);
    ASSERT_TRUE(Within(1, [&] { return Modules::statusGame == StatusGame::play; }));
    EXPECT_TRUE(ChaserShown());
    // The chaser is still near after 4.5 s and has dropped back after 5.5 s, so the change falls
    // between the two.
    Seconds(4.5);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Seconds(1);
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(BonusRoad, TheExitReturnsToTheSceneTheRoadWasTakenFrom) {
    track->listIndexScenesBonus = {3};
    // The current scene must be set before SetBonusScene, which replaces it with one from the
    // bonus list; the exit then has to restore 2 and not draw a new normal scene.
    track->indexScenesNow = 2;
    track->SetBonusScene();
    OnTheRoad();
    hero->SetDownBonusRoad(2);
    ASSERT_TRUE(Within(1, [&] { return Modules::statusGame == StatusGame::play; }));
    EXPECT_EQ(track->indexScenesNow, 2);
}

TEST_F(BonusRoad, TheBoxPaysOneOfFourRewardsAndEndsTheRoad) {
    struct Reward {
        int* total;
        int amount;
    };
    // Each entry pairs a shared total with the amount it must hold after a win, starting from
    // zero.
    const Reward rewards[] = {{&Modules::totalKey, 15},
                              {&Modules::totalSkis, 15},
                              {&Modules::totalHeadStart, Modules::maxHeadstart},
                              {&Modules::totalScoreBooster, Modules::maxScorebooster}};
    std::set<int*> paid;
    // The reward is drawn at random, so one draw proves little. If the four are equally likely, a
    // given one is missed in 40 draws with a chance of 0.75 to the power 40, about 1 in 100000.
    for (int draw = 0; draw < 40; ++draw) {
        OnTheRoad();
        // The previous draw left this flag set, and while it is set a further end of the road is
        // ignored.
        hero->overBonusRoad = false;
        for (const Reward& r : rewards)
            *r.total = 0;
        hero->RunFunctionItem(TypeItems::boxBonus, 0, false);
        int changed = 0;
        for (const Reward& r : rewards) {
            // The totals were cleared before the draw, so one that is not zero has been paid.
            if (*r.total == 0) continue;
            ++changed;
            EXPECT_EQ(*r.total, r.amount);
            paid.insert(r.total);
        }
        EXPECT_EQ(changed, 1);
        EXPECT_TRUE(hero->overBonusRoad);
        // Drops the delayed calls left by the exit just begun, so they do not pile up over the
        // draws.
        hero->CancelInvoke();
    }
    EXPECT_EQ(paid.size(), 4u) << "each reward comes up";
}

TEST_F(BonusRoad, ABoxOffTheRoadPaysNothing) {
    // OnTheRoad is not called here, so the box is met on the normal track. With the four totals at
    // zero, their sum shows a payment into one of them.
    Modules::totalKey = Modules::totalSkis = Modules::totalHeadStart = Modules::totalScoreBooster = 0;
    GameObject* box = Pickup(TypeItems::boxBonus, {0, 1, 0});
    Take(*box);
    EXPECT_FALSE(box->activeSelf()) << "still collected";
    EXPECT_EQ(Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster,
              0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(hero->overBonusRoad);
}

TEST_F(BonusRoad, ThePickupClosesEveryPanelAndEndsEveryPowerUpButTheTrampoline) {
    hero->RunFunctionItem(TypeItems::sneaker, 0, false);
    hero->RunFunctionItem(TypeItems::magnet, 0, false);
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    // The board is switched on by its flag and its panel here, while the three power-ups above go
    // through the character's own function.
    Modules::useSkis = true;
    Modules::SetPanelShowItem(TypeItems::hoverboard, "");
    Modules::useJumper = true;
    Take(*Pickup(TypeItems::roadBonus, {0, 0, 0}));
    EXPECT_FALSE(Modules::usePower || Modules::useMagnet || Modules::useXPoint || Modules::useSkis);
    EXPECT_TRUE(Modules::useJumper);
    // The score multiplier must be back to 1, not just its flag cleared.
    EXPECT_EQ(Modules::xPointPlayer, 1);
    // The panels need some frames to close, so the countdowns are counted only after half a
    // second.
    Seconds(0.5);
    EXPECT_EQ(Modules::containMesItems->childCount(), 0u) << "every countdown closed";
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
}

}  // namespace
}  // namespace vantrek::test
