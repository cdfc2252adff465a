// The balloon flight over a new scene, and the bonus road: its pickup, its box and the way back.

#include "game/hero/HeroController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/ChangeHeightFog.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/CameraController.h"
#include "game/hero/EnemyController.h"
#include "game/session/Modules.h"
#include "game/track/HighItemsController.h"
#include "game/track/TerrainController.h"

namespace vantrek {

namespace {

// The camera's height fog comes on for the balloon flight and goes back to its start at the landing.
void SetHeightFog(bool on) {
    CameraController* camera = CameraController::Current();
    auto* fog = camera ? camera->gameObject().GetComponent<ChangeHeightFog>() : nullptr;
    // Without a camera or its fog component the flight goes on without fog.
    if (!fog) return;
    if (!on) fog->ResetValue();
    fog->SetEnabled(on);
}

Animator* BonusEffect() {
    GameObject* panel = Modules::panelBGEffectBonus.Get();
    return panel ? panel->GetComponent<Animator>() : nullptr;
}

}  // namespace

// Starts a chain that runs over many frames: the take-off clip, the climb from FlyBalloon, the
// stay at height in RunFlyBalloon, the drop from SetFallBalloon, LandBalloon, and the return to
// play in ReturnRunBasic. The state flyScene holds throughout, and a crash breaks the chain
// through CancelBalloonFlight.
void HeroController::TakeBalloon(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    RemoveEffectItemFly();
    ResetStatus();
    Modules::distanceEnemy = 2;
    Modules::statusGame = StatusGame::flyScene;
    SetAniAddBalloon();
    // Stays in force until SetFallBalloon or CancelBalloonFlight resets the camera offset.
    if (CameraController* camera = Camera()) camera->UpdateDeltaPoint(Vector3{0, 3, 0});
    if (HighItemsController* sky = HighItemsController::Current()) sky->ResetAllItems();
}

void HeroController::SetAniAddBalloon() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    EndFlightsForBalloon();
    // Board and magnet outlast the flight while the other flights end, so the family is set now to
    // the ground one that the landing will play.
    SetAniAfterFall();
    CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1, 0, -1);
}

void HeroController::EndFlightsForBalloon() {
    GameObject* hero = Modules::mainCharacter.Get();
    Transform* tran = hero ? &hero->transform : nullptr;
    // The board is hidden and not removed, because its effect goes on; SetReturnRunBasic shows it
    // again from skisHide.
    skisHide = Modules::HideModelUseItem(tran, "Skis");
    if (Modules::useCable) {
        Modules::useCable = false;
        Modules::RemoveModelUseItem(tran, "Cable");
    }
    if (Modules::useRocket) {
        Modules::useRocket = false;
        Modules::RemoveModelUseItem(tran, "Rocket");
    }
    Modules::useJumper = false;
}

void HeroController::FlyBalloon() {
    checkFalling = false;
    ResetCameraFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    if (Rigidbody* body = Body()) {
        // RunFlyBalloon sets the position directly, so gravity and contact forces must not move
        // the body as well. SetFallBalloon gives the body back to physics.
        body->isKinematic = true;
        body->useGravity = false;
        body->interpolate = false;
    }
    mesFlyBalloon = true;
    SetHeightFog(true);
    runTimeFlying = 0;
}

void HeroController::RunFlyBalloon() {
    if (!mesFlyBalloon) return;
    const float dt = Time::deltaTime();
    const Vector3 p = transform().position();
    // Climbs to balloonHeight while keeping x and drawing z back to 0. MoveTowards stops exactly
    // on its target, so the height test below is sure to be met.
    transform().SetPosition(Vector3::MoveTowards(p, Vector3{p.x, balloonHeight, 0}, speedFlying * dt));
    if (balloonHeight - transform().position().y <= 0) {
        // isFlying also serves as a latch: the new scene is requested once, on arrival at the
        // height.
        if (!isFlying) {
            if (TerrainController* track = TerrainController::Current()) track->SetNewScene(-1);
            isFlying = true;
        }
        // The time counts from arrival, not from take-off, so a slow climb does not shorten the
        // flight.
        runTimeFlying += dt;
        if (runTimeFlying >= timeFlying) SetFallBalloon();
        return;
    }
    // Reached only during the climb: at a frame of 0.02 s the pitch is lowered by 1.4.
    if (CameraController* camera = Camera()) camera->LowerPitch(70 * dt);
}

void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    // Needed for the landing, as ReactToContact ignores a ground contact unless checkFalling is
    // set. The clip state stays balloonDriver and the game stays in flyScene, which are the other
    // two conditions for LandBalloon.
    checkFalling = true;
    isFlying = false;
    mesFlyBalloon = false;
    SetRigibodyNormal();
    if (CameraController* camera = Camera()) camera->ResetDeltaPoint();
}

// Runs once per flight: starting the balloonDown clip changes the state that ReactToContact asks
// for, so further contacts do not land again.
void HeroController::LandBalloon(GameObject& ground) {
    HandleOnTerrain();
    CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1, 0, -1);
    if (GameObject* balloon = myHotAirBalloon.Get()) {
        // Handed to the ground piece, so the balloon stays behind with it as the character runs
        // on.
        balloon->SetParent(&ground, true);
        // A delayed destroy rather than a call of the character's: a crash within the 3 s cancels the
        // character's calls, and the balloon would ride on with the pooled segment for ever.
        world().Destroy(balloon, 3);
    }
    SetHeightFog(false);
}

void HeroController::CancelBalloonFlight() {
    // Every crash outside the bonus road comes through here, so it leaves early when there is no
    // trace of a flight.
    if (!mesFlyBalloon && !isFlying && !myHotAirBalloon) return;
    mesFlyBalloon = false;
    isFlying = false;
    // Only a balloon still carried goes: one left on the ground goes with its own delay.
    if (GameObject* balloon = myHotAirBalloon.Get(); balloon && balloon->parent() == &gameObject())
        DestroyBalloon();
    SetHeightFog(false);
    if (CameraController* camera = Camera()) camera->ResetDeltaPoint();
}

void HeroController::DestroyBalloon() {
    if (GameObject* balloon = myHotAirBalloon.Get()) world().Destroy(balloon);
    myHotAirBalloon = nullptr;
}

void HeroController::TakeRoadBonus(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    // Marks the whole stay on the bonus road: a crash there leads back to the track instead of
    // ending the run, and ShowMesh keeps the chaser hidden. CheckEffectBonusDone clears it and
    // allows the hoverbike again.
    Modules::useBonus = true;
    Modules::SetAllowHoverbike(false);
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::runAffterDownBonus = false;
    SetAniAddBonus();
    JumpHero();
}

void HeroController::SetAniAddBonus() {
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                           TypeItems::jetpack, TypeItems::hoverbike})
        RemoveProgress(kind);
    if (Modules::useSkis) RemoveSkisItem(false);
    if (Modules::usePower) RemovePowerItem();
    if (Modules::useMagnet) RemoveMagnetItem(false);
    if (Modules::useXPoint) RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    typeAniRun = TypeAniRun::runNormal;
    // Started after the removals, so it is the clip left playing even if ending an effect changed
    // the clip.
    CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1, 0, -1);
}

void HeroController::TakeBoxBonus() {
    if (!Modules::useBonus) return;
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
    static constexpr int kAmounts[] = {15, 15, 10, 7};
    // Gives 1 to 4, as the upper bound is exclusive. A kind of 3 reads kAmounts[2], which is 10; a
    // fifth kind would need a fifth amount.
    const int kind = Random::Range(1, 5);
    Modules::BonusMissionsChallenge(kind, "", kAmounts[kind - 1]);
    SetDownBonusRoad(2);
}

// Leaves the bonus road with the clip for the reason: 1 for a crash, 0 for a fall, another value
// for the idle pose after the box. The first check turns away repeated calls while the effect
// runs, so just one chain of polling starts.
void HeroController::SetDownBonusRoad(int typeAni) {
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    if (typeAni == 1)
        CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1);
    else if (typeAni == 0)
        SetAniFalling();
    else
        CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
    if (GameObject* panel = Modules::panelBGEffectBonus.Get()) {
        panel->SetActive(true);
        if (Animator* machine = BonusEffect()) machine->SetTrigger("TriOpen");
    }
    Invoke("CheckEffectBonusDone", 0.1);
}

void HeroController::CheckEffectBonusDone() {
    Animator* machine = BonusEffect();
    // Polls every 0.1 s until the panel's machine reaches its shown state, so the jump back to the
    // track happens behind the panel.
    if (!machine || !machine->IsInState("BGEffectBonusRoadShow")) {
        Invoke("CheckEffectBonusDone", 0.1);
        return;
    }
    RemoveSpeedSlow();
    Modules::useBonus = false;
    Modules::SetAllowHoverbike(true);
    // Lane numbers and x are reset together, as later lane changes start from both.
    numberLaneOld = numberLaneNew = 0;
    transform().SetPosition(Vector3{0, jumpCableHeight, 0});
    // Drops a lane change, jump or bounce still under way, which would otherwise go on moving the
    // character from its new place. The last two flags describe a character in the air, so the
    // next ground contact is handled as a landing.
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    mesStartBack = false;
    doneBackHero = true;
    doneJumpHero = false;
    checkFalling = true;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(7);
    // useBonus is already false here, so ShowMesh takes effect. The delayed call then lets the
    // chaser drop back by one step.
    if (Modules::distanceEnemy < 2) {
        if (EnemyController* chaser = EnemyController::Current()) chaser->ShowMesh();
        Invoke("UpdateFarEnemy", Modules::timeFarEnemy);
    }
    ResetCameraFollow();
    if (TerrainController* track = TerrainController::Current()) track->SetNewScene(-1);
    Modules::runAffterDownBonus = true;
    if (CameraController* camera = Camera())
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, &camera->transform());
    machine->SetTrigger("TriClose");
    Modules::statusGame = StatusGame::play;
    // Cleared at the very end, after which SetReturnRunBasic may replace the fall clip again.
    overBonusRoad = false;
}

}  // namespace vantrek
