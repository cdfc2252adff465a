/*
 * Tests two moving parts of the track: a road piece that gives way under the character, and the
 * controller that bends the world. The road piece is triggered by a hand-made contact and then
 * advanced by whole frames, since its motion and delayed calls run over time. The controller is
 * stepped through FixedUpdate directly and writes its result into the CurvedWorld component on the
 * same object. Both depend on state kept between steps, so the order of touches and steps matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/services/CurvedWorld.h"
#include "game/session/Modules.h"
#include "game/track/BonusRoadDown.h"
#include "game/track/CurvedController.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {
namespace {

class BonusRoadDownTest : public GameStateFixture {
  protected:
    BonusRoadDownTest() {
        GameObject* road = world.CreateObject("Road");
        piece = road->AddComponent<BonusRoadDown>();
        piece->parentTran = road;
        GameObject* hero = world.CreateObject("Hero");
        hero->layer = Layers::kHero;
        heroCollider = hero->AddComponent<BoxCollider>();
        GameObject* crate = world.CreateObject("Crate");
        otherCollider = crate->AddComponent<BoxCollider>();
    }

    // Calls the handler directly, so no physics step or real overlap is needed and the moment of
    // contact is exact.
    void Touch(Collider* by) {
        Collision contact;
        contact.collider = by;
        contact.gameObject = &by->gameObject();
        piece->OnCollisionEnter(contact);
    }

    float Height() const { return piece->transform().position().y; }

    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            world.Frame(1.0 / 60.0);
    }

    BonusRoadDown* piece = nullptr;
    Collider* heroCollider = nullptr;
    Collider* otherCollider = nullptr;
};

TEST_F(BonusRoadDownTest, SinksSpringsBackWaitsThenDropsByTheTotalsItsSpeedsAndTimesGive) {
    Touch(heroCollider);
    float lowest = 0;
    // These 45 frames are 0.75 seconds, enough for the whole dip to −3.2 and back to 0. The lowest
    // point is sampled every frame because the end position alone would hide the dip.
    for (int frame = 0; frame < 45; ++frame) {
        world.Frame(1.0 / 60.0);
        lowest = std::min(lowest, Height());
    }
    EXPECT_NEAR(lowest, -3.2f, 1e-4);
    EXPECT_NEAR(Height(), 0, 1e-4);
    // The piece is level again but the drop is still to come: StartTrap is pending as a delayed
    // call.
    EXPECT_TRUE(piece->IsInvoking("StartTrap"));
    Seconds(0.5);
    EXPECT_TRUE(piece->GetStatusTrap());
    // The drop is running 1.25 seconds after the touch and is over by 3.35 seconds, with the piece
    // resting 140 below its start.
    Seconds(2.1);
    EXPECT_FALSE(piece->GetStatusTrap());
    EXPECT_NEAR(Height(), -140, 1e-3);
}

TEST_F(BonusRoadDownTest, OnlyTheCharacterTriggersItAndOnlyOnceUntilItIsSwitchedOnAgain) {
    Touch(otherCollider);
    EXPECT_FALSE(piece->statusRun);
    Touch(heroCollider);
    Seconds(1.5);
    // Cleared by hand as a probe: if the second touch triggered the piece again, the flag would be
    // true afterwards.
    piece->startRunStart = false;
    Touch(heroCollider);
    EXPECT_FALSE(piece->startRunStart);
    // Switching the object off and on rearms it, which lets a reused piece of road work again.
    piece->gameObject().SetActive(false);
    piece->gameObject().SetActive(true);
    EXPECT_FALSE(piece->statusRun);
    EXPECT_FALSE(piece->IsInvoking("StartTrap"));
    Touch(heroCollider);
    EXPECT_TRUE(piece->startRunStart);
}

TEST_F(BonusRoadDownTest, AboutHalfTheTouchesTriggerAPieceAtFiftyPercent) {
    piece->percentPlay = 50;
    int triggered = 0;
    for (int i = 0; i < 2000; ++i) {
        // A triggered piece ignores further touches, so the flag has to be cleared before each
        // try.
        piece->statusRun = false;
        Touch(heroCollider);
        triggered += piece->statusRun;
    }
    // For 2000 tries at one half the standard deviation is about 22, so a margin of 100 is over
    // four deviations and chance failures are very rare.
    EXPECT_NEAR(triggered, 1000, 100);
}

class CurvedControllerTest : public GameStateFixture {
  protected:
    // Starts from bends of 2 and −1, so a flat or an unchanged world can be told from a default
    // one. The local variable hides the member of the same name; tests have to assign the result
    // to the member before calling Steps.
    CurvedController* Make() {
        GameObject* camera = world.CreateObject("MainCamera");
        kit = camera->AddComponent<CurvedWorld>();
        kit->horizontalBend = 2;
        kit->verticalBend = -1;
        auto* bender = camera->AddComponent<CurvedController>();
        bender->maxXBend = 3;
        bender->minXBend = -3;
        bender->maxYBend = 1;
        bender->minYBend = -1;
        return bender;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            bender->FixedUpdate();
    }

    CurvedWorld* kit = nullptr;
    CurvedController* bender = nullptr;
};

TEST_F(CurvedControllerTest, WithBendingSwitchedOffTheWorldStaysFlatAndTheCameraStaysOn) {
    Modules::curvedWorld = 0;
    Modules::statusGame = StatusGame::play;
    bender = Make();
    Steps(50);
    EXPECT_EQ(kit->horizontalBend, 0);
    EXPECT_EQ(kit->verticalBend, 0);
    EXPECT_TRUE(bender->gameObject().activeSelf());

    // Switched off during a run, the bend goes flat at once rather than freezing where it stood.
    Modules::curvedWorld = 1;
    // Lets the bends move away from 0 first, so that the single step after switching off has
    // something to flatten.
    Steps(50);
    Modules::curvedWorld = 0;
    Steps(1);
    EXPECT_EQ(kit->horizontalBend, 0);
    EXPECT_EQ(kit->verticalBend, 0);
}

TEST_F(CurvedControllerTest, EachBendWalksBetweenItsBoundsAndStopsExactlyOnThem) {
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1;
    bender = Make();
    // Both components are equal, which fixes the rate at 0.5 per step.
    bender->speedXBend = Vector2{0.5f, 0.5f};
    kit->horizontalBend = 0;
    Steps(1);
    EXPECT_TRUE(bender->mesRunXBend);
    // From 0 to 3 takes six steps of 0.5. After seven in all the bend reads exactly 3 and not 3.5.
    Steps(6);
    EXPECT_FLOAT_EQ(kit->horizontalBend, 3);
    // The step at the bound leaves the value alone and only turns the direction round, which
    // mesRunXBend shows.
    Steps(1);
    EXPECT_FLOAT_EQ(kit->horizontalBend, 3);
    EXPECT_FALSE(bender->mesRunXBend);
}

TEST_F(CurvedControllerTest, BendsHoldStillOutsideARun) {
    Modules::statusGame = StatusGame::menu;
    bender = Make();
    Steps(100);
    EXPECT_EQ(kit->horizontalBend, 2);
    EXPECT_EQ(kit->verticalBend, -1);
}

}  // namespace
}  // namespace vantrek::test
