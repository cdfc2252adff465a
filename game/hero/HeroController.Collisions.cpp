// Contacts: which side was touched, and the answer: a landing, a wall ride, a stumble with a bounce
// back, the loss of the hoverboard, or a crash with its fall and the continue offer.

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/CameraController.h"
#include "game/hero/ClearTheWay.h"
#include "game/hero/EnemyController.h"
#include "game/hero/HeroController.h"
#include "game/hud/PanelShowUseItem.h"
#include "game/session/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ItemInformation.h"
#include "game/visual/Effects.h"
#include "game/visual/PlaySparksSkis.h"

namespace vantrek {

namespace {

// Long enough to feel on a phone or in a controller, short enough not to outlast the crash's jolt.
constexpr int kCrashPulseMilliseconds = 120;

// The centre of what a contact touched: colliders are placed by their boxes, not by their objects.
Bounds BoundsOf(const Collision& collision) {
    if (collision.collider) return collision.collider->bounds();
    return Bounds{collision.gameObject->transform.position(), {}};
}

}  // namespace

// The result comes in two passes: the geometry of the last contact point suggests a side, then the
// barrier's own data may replace it. This is more than a query, because ground contacts are also
// stored in checkEnterExitCol.
TypeCollider HeroController::ClassifyContact(const Collision& collision) {
    const auto* info = collision.gameObject->GetComponent<BarrierInformation>();
    const Bounds box = BoundsOf(collision);
    // Compared with oldPointBefore, the place a bounce returns to, not with the present x, which
    // may be halfway through a lane change. With an old x of 0, a box centred at 1.4 is in the old
    // lane and one at 1.5 is not.
    const bool inOldLane = std::fabs(box.center.x - oldPointBefore.x) < 1.5f;
    TypeCollider result = TypeCollider::front;
    if (!collision.contacts.empty()) {
        const Vector3 p = collision.contacts.back().point;
        const Transform& body = myCollider ? myCollider->transform : transform();
        const Vector3 local = body.InverseTransformPoint(p);
        // Local space makes the limit follow the body. A touch at local y -0.2 is under the feet
        // while isDown is set, but not while upright, where the limit is -0.4.
        if (local.y < (isDown ? -0.1f : -0.4f)) {
            result = TypeCollider::bottom;
            // A low touch is a landing only near the top of the box. With the top at y 3, a touch
            // at 1.6 stays bottom, while one at 1.4 has met the face of the obstacle and becomes
            // front.
            if (info && info->typeBarrier != TypeBarrier::neverFall && p.y < box.max().y - 1.5f)
                result = TypeCollider::front;
        } else if (local.x < -0.05f || local.x > 0.05f) {
            result = local.x < 0 ? TypeCollider::left : TypeCollider::right;
            // Something standing in the runner's old lane cannot have been brushed by a lane
            // change, so an off-centre touch on it is still a frontal hit.
            if (inOldLane) result = TypeCollider::front;
        } else if (box.center.z < transform().position().z) {
            // A box whose centre has a smaller z than the runner is taken as ground, not as an
            // obstacle ahead.
            result = TypeCollider::bottom;
        } else if (info && info->typeBarrier == TypeBarrier::neverFall && inOldLane) {
            result = TypeCollider::bottom;
        }
    }
    // This dereferences info, so it may be called only after the null test below. Wall flags win
    // over the geometry, and a contact is remembered as ground only if neither flag is set.
    const auto wallRule = [&] {
        if (info->isWallLeft) {
            result = TypeCollider::left;
        } else if (info->isWallRight) {
            result = TypeCollider::right;
        } else if (result == TypeCollider::bottom) {
            checkEnterExitCol = collision.gameObject;
        }
    };
    if (!info) {
        if (result == TypeCollider::bottom) checkEnterExitCol = collision.gameObject;
    } else if (info->typeBarrier == TypeBarrier::slowSpeed) {
        result = TypeCollider::slower;
    } else if (info->typeBarrier == TypeBarrier::alwaysFall) {
        // Setting front first means wallRule can change this to left or right but cannot reach its
        // bottom branch, so such a barrier is not remembered as ground.
        result = TypeCollider::front;
        wallRule();
    } else if (result == TypeCollider::bottom || result == TypeCollider::front) {
        wallRule();
    }
    return result;
}

// Contacts outside play and flyScene are just recorded. Otherwise the side is classified and
// stored, and ReactToContact acts on it.
void HeroController::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || onlyShowMenu >= 1) return;
    const StatusGame status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        checkEnterExitCol = collision.gameObject;
        return;
    }
    doneJumpHero = true;
    // The marker has to survive in flyScene, where the landing branch of ReactToContact compares
    // it with balloonDriver, and during a wall ride, whose clip is still playing.
    if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    typeCollider = ClassifyContact(collision);
    // While a jumper, rocket or cable is in use the side is still stored in typeCollider, but it
    // causes no landing, stumble or crash.
    if (FlightActive()) return;
    ReactToContact(typeCollider, collision, collision.gameObject->GetComponent<BarrierInformation>());
}

void HeroController::ReactToContact(TypeCollider result, const Collision& collision,
                                    const BarrierInformation* info) {
    switch (result) {
        case TypeCollider::bottom:
            // Touching the next piece of ground while already running must not count as a new
            // landing, so contacts without a fall stop here.
            if (!checkFalling) return;
            if (Modules::statusGame == StatusGame::flyScene) {
                if (mesAniRunNow == TypeAniRun::balloonDriver) LandBalloon(*collision.gameObject);
                return;
            }
            HandleOnTerrain();
            if (!isDown) SetReturnRunBasic(false);
            AutoControlLast();
            return;
        case TypeCollider::left:
        case TypeCollider::right:
            ReactToSide(result, info);
            return;
        case TypeCollider::front:
            // The board takes the blow in place of the runner: the ride ends and the run goes on.
            // Without a board, a frontal contact that carries no barrier data has no effect, since
            // the kind of fall is read from that data.
            if (Modules::useSkis) {
                RebornSkis();
            } else if (info) {
                Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
                ColliderWithBarrier(info->typeFalling);
            }
            return;
        case TypeCollider::slower:
            ColliderObjectSlowSpeed();
            return;
        case TypeCollider::top:
            return;
    }
}

void HeroController::ReactToSide(TypeCollider result, const BarrierInformation* info) {
    // A side hit while a bounce is still running leaves no room to bounce again, so it costs the
    // board or becomes a crash.
    if (!doneBackHero) {
        if (Modules::useSkis)
            RebornSkis();
        else
            ColliderWithBarrier(TypeFalling::backScene);
        return;
    }
    // A wall ride keeps touching its wall. Those contacts are ignored until handleJumpSkisWall
    // returns to 0.
    if (handleJumpSkisWall != 0) return;
    if (info && info->supportSkis && Modules::useSkis) {
        StartWallRide(result);
        return;
    }
    // The stumble can end in ColliderWithBarrier, which may start a bounce itself. That is why
    // doneBackHero is tested again before BackHero, and why the nearby barriers are gathered
    // before the slide needs them.
    ColliderObjectSlowSpeed();
    GetCollWhenBack();
    if (doneBackHero) {
        BackHero(1);
        FreezeLaneChange();
    }
}

void HeroController::StartWallRide(TypeCollider result) {
    JumpHero();
    const bool left = result == TypeCollider::left;
    // 1 stands for the left wall and 2 for the right; 0 means no ride.
    handleJumpSkisWall = left ? 1 : 2;
    if (Modules::useMagnet)
        CallAniNew(left ? aniLeftSkisWallMagnet : aniRightSkisWallMagnet,
                   left ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallRightSkisMagnet, false, 1, 0, -1);
    else
        CallAniNew(left ? aniLeftSkisWall : aniRightSkisWall,
                   left ? TypeAniRun::wallLeftSkis : TypeAniRun::wallRightSkis, false, 1, 0, -1);
    if (GameObject* board = skisNow.Get())
        if (auto* sparks = board->GetComponentInChildren<PlaySparksSkis>(true)) sparks->PlayParticle(left);
    FreezeLaneChange();
}

// distanceEnemy counts down the stumbles left. From 2, one stumble gives 1 and a slowdown; another
// before UpdateFarEnemy restores the point gives 0, which costs the board or, without one, ends in
// a catch.
void HeroController::ColliderObjectSlowSpeed() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy <= 0) {
        if (Modules::useSkis) {
            RemoveProgress(TypeItems::hoverboard);
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        } else {
            ColliderWithBarrier(TypeFalling::policeCatch);
        }
    } else if (!FlightActive()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        Invoke("UpdateFarEnemy", Modules::timeFarEnemy);
    }
    Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

void HeroController::UpdateFarEnemy() {
    // The cap of 2 keeps overlapping delayed calls from pushing the chaser further away than a
    // fresh run allows.
    Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2);
}

// The search is done once at the start of a bounce, and RunBackHero then walks the stored list
// each frame. The entries are Refs because a barrier may be destroyed meanwhile.
void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    for (Collider* c : Physics::OverlapSphere(transform().position(), 15, Layers::Mask(Layers::kBarrier)))
        listCollCheck.emplace_back(c);
}

// Prepares the slide to oldPointBefore, while RunBackHero moves the runner. Gravity is off until
// SetRigibodyNormal, so the slide keeps its height.
void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    numberLaneNew = numberLaneOld;
    // The sign of the way back, used by RunBackHero to notice arrival even if a step lands exactly
    // on the target.
    sightCheckBack = oldPointBefore.x < transform().position().x ? -1 : 1;
    doneBackHero = false;
    if (Rigidbody* body = Body()) {
        body->isKinematic = false;
        body->useGravity = false;
        body->interpolate = true;
    }
    mesStartBack = true;
    mesStartMove = false;
}

void HeroController::HandleBackHero(float timeMore) {
    if (!doneBackHero) return;
    BackHero(timeMore);
    FreezeLaneChange();
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) mesStartBack = false;
    if (!mesStartBack) return;
    const Vector3 p = transform().position();
    for (const Ref<Collider>& c : listCollCheck) {
        if (!c || !c->participates() || !c->bounds().Contains(p)) continue;
        // With a board the hit is absorbed and the slide goes on in the same frame; without one
        // the crash ends the slide where it is.
        if (Modules::useSkis) {
            RebornSkis();
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
            return;
        }
        break;
    }
    const Vector3 target{oldPointBefore.x, p.y, 0};
    transform().SetPosition(Vector3::MoveTowards(p, target, speedBack * Time::deltaTime()));
    // With the target at x 0 and a start at x 2 the sign is -1: at x 1 the product is 1 and the
    // slide continues, at x 0 it is 0 and the slide is done.
    if ((target.x - transform().position().x) * static_cast<float>(sightCheckBack) <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    mesStartBack = false;
    doneBackHero = true;
    handleJumpSkisWall = 0;
    const StatusGame status = Modules::statusGame;
    // The flags are cleared in any case, but a flight or bonus effect controls position and
    // physics itself, so the snap to the lane and the downward push are left out.
    if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || FlightActive()) return;
    SetPositionX(oldPointBefore.x);
    SetRigibodyNormal();
    if (status == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        if (Random::Range(0, 2) == 0)
            CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1, 0, -1);
        else
            CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1, 0, -1);
    }
    AddForceHero(7);
}

namespace {

struct FallOutcome {
    StatusHero status;
    TypeAniRun clip;
    double boxDelay;
};

// Kinds not named here, policeCatch among them, share the catch clip and the longest wait before
// the continue offer.
FallOutcome FallFor(TypeFalling typeDie) {
    switch (typeDie) {
        case TypeFalling::front:
            return {StatusHero::fallA, TypeAniRun::dieFront, 1};
        case TypeFalling::back:
            return {StatusHero::fallA, TypeAniRun::dieBack, 1};
        case TypeFalling::backScene:
            return {StatusHero::fallB, TypeAniRun::dieBackScene, 2};
        default:
            return {StatusHero::fallC, TypeAniRun::dieCatch, 3};
    }
}

}  // namespace

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    // On the bonus road a crash takes the road down instead of ending the run.
    if (Modules::useBonus) {
        SetDownBonusRoad(1);
        return;
    }
    mesStartJump = false;
    doneJumpHero = true;
    SetBackObjectFollow();
    if (doneBackHero) {
        BackHero(1);
        FreezeLaneChange();
    }
    // This drops pending calls such as UpdateFarEnemy, so it must come before the Invoke of
    // ShowBoxSaveMe at the end. A pending SetBackObjectFollow is lost too, which is why it was
    // called directly above.
    CancelInvoke();
    CancelBalloonFlight();
    // The crash felt in the hand too, unless the effects are turned down to low.
    if (Modules::reducedEffect < 2) Haptics::Pulse(kCrashPulseMilliseconds);
    const FallOutcome fall = FallFor(typeDie);
    statusHero = fall.status;
    const std::string* clip = &aniDieCatch;
    if (fall.clip == TypeAniRun::dieFront) clip = &aniDieFront;
    if (fall.clip == TypeAniRun::dieBack) clip = &aniDieBack;
    if (fall.clip == TypeAniRun::dieBackScene) clip = &aniDieBackScene;
    CallAniNew(*clip, fall.clip, false, 1, 0, -1);
    if (fall.status == StatusHero::fallB) {
        if (CameraController* camera = Camera()) camera->timeFollow = 0.01f;
    } else if (fall.status == StatusHero::fallC) {
        Modules::distanceEnemy = 0;
        if (EnemyController* chaser = EnemyController::Current()) chaser->SetNearFarPoint(false);
    }
    if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
    // Set before the delayed call, because ShowBoxSaveMe refuses to open in any other state.
    Modules::statusGame = StatusGame::over;
    Invoke("ShowBoxSaveMe", fall.boxDelay);
}

void HeroController::ShowBoxSaveMe() {
    // An online race offers no continue: its room is cancelled instead.
    if (Modules::startViewOnline) {
        if (GameObject* race = Modules::networkManager.Get()) race->SendMessage("CancelRoom");
        return;
    }
    if (Modules::statusGame != StatusGame::over) return;
    GameObject* box = Modules::mesSaveMeBox.Get();
    if (!box) return;
    box->SetActive(true);
    if (auto* machine = box->GetComponent<Animator>()) machine->SetTrigger("TriOpen");
    box->SendMessage("StartShowMessage");
}

void HeroController::SetBackObjectFollow() {
    if (CameraController* camera = Camera()) {
        camera->ResetTimeFollow();
        camera->SetObjectFollow(Modules::mainCharacter.Get());
    }
    // The gate was detached from its parent when the camera began to follow it, so it is destroyed
    // here rather than with the track.
    if (GameObject* gate = itemCamera.Get()) world().Destroy(gate);
    itemCamera = nullptr;
}

void HeroController::ShowPanelCrack() {
    GameObject* panel = Modules::panelCrackGlass.Get();
    if (!panel || panel->activeSelf()) return;
    panel->SetActive(true);
    Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
    ResetCameraFollow();
}

// Spends the board to survive a hit. The stretch cleared ahead grows with speed: a rangeReborn of
// 10 at speedGame 2 gives 20.
void HeroController::RebornSkis() {
    Effects::PlayAt(Modules::parSkisCollider.Get(), transform().position());
    Modules::PlayAudioClipFree(Modules::audioParColSkis, false);
    if (GameObject* hero = Modules::mainCharacter.Get())
        ClearTheWay(hero->transform.position(), Modules::rangeReborn * Modules::speedGame);
    RemoveProgress(TypeItems::hoverboard);
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
    statusHero = StatusHero::fallB;
    CancelInvoke();
}

}  // namespace vantrek
