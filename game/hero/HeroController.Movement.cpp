// Lane changes, the move buffer, jumps and their hang at the top, rolls, falls and landings.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/CameraController.h"
#include "game/hero/EnemyController.h"
#include "game/hero/HeroController.h"
#include "game/hud/PanelShowUseItem.h"
#include "game/session/Modules.h"
#include "game/track/TerrainController.h"

namespace vantrek {

namespace {

// Swipes, the buffered replay and the collision-exit handling are gated on this, so they do
// nothing during the balloon flight or the bonus-road launch, which run under other states.
bool Playing() {
    return Modules::statusGame == StatusGame::play;
}

// A countdown panel of this kind is open: the jetpack and the hoverbike keep the character up.
bool PanelOpen(TypeItems kind) {
    GameObject* panels = Modules::containMesItems.Get();
    // With no panel container nothing counts as open, so SetFallJumpHero lets the hero come down
    // instead of holding it up.
    if (!panels) return false;
    for (GameObject* child : panels->children())
        if (const auto* panel = child->GetComponent<PanelShowUseItem>(); panel && panel->codeItemNow == kind)
            return true;
    return false;
}

}  // namespace

void HeroController::MoveLeft(bool checkMoreMove) {
    MoveSide(true, checkMoreMove);
}

void HeroController::MoveRight(bool checkMoreMove) {
    MoveSide(false, checkMoreMove);
}

// Turns a side swipe into a lane change, stores it for later, or drops it. MoveHero only prepares
// the move; RunMoveHero then carries it out step by step and SetDoneMoveLeftRight closes it.
void HeroController::MoveSide(bool left, bool checkMoreMove) {
    if (!Playing()) return;
    // A running lane change or back move must finish first. The buffer is a single slot, so a
    // later swipe of any kind overwrites an earlier one; 1 means left and 2 means right.
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = left ? 1 : 2;
        return;
    }
    // Lanes count -1, 0, 1, so a left swipe from -1 or a right swipe from 1 points off the track.
    // It is refused here during the guide, the bonus or a flight; otherwise the move starts with
    // -2 or 2 as its target.
    const bool outerLane = left ? numberLaneOld < 0 : numberLaneOld > 0;
    if (outerLane && (Modules::gameGuide == "YES" || Modules::useBonus || FlightActive())) return;
    UpdateGuide(left ? 0 : 1);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    MoveHero(left);
    PlaySideClip(left);
}

// Sets the target lane, direction and speed that RunMoveHero reads, without moving the hero
// itself.
void HeroController::MoveHero(bool moveLeft) {
    // A nonzero value blocks one direction: 1 blocks left and 2 blocks right. The target goes back
    // to the current lane before the early return, so no stale target is left behind. A move the
    // other way goes on as usual.
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
    }
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    ResetCameraFollow();
    // Records the centre of the lane being left, not the hero's actual x, with the current height
    // and z at 0.
    oldPointBefore = Vector3{static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0};
    doneMoveLeftRight = false;
    // From lane 0 a left move gives target -1 and direction -1; a right move gives 1 and 1.
    // numberLaneOld stays at the start lane until the move is finished.
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    // Starting a move uses up the buffered one, so a stored swipe is not replayed a second time.
    addMoreMove = 0;
}

// Advances a started lane change by one step. It moves only x towards the lane and keeps the
// current height, so a jump can run at the same time through RunJumpHero.
void HeroController::RunMoveHero() {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
        mesStartMove = false;
    if (!mesStartMove || stopMoveLeftRight) return;
    const Vector3 p = transform().position();
    const float targetX = static_cast<float>(numberLaneNew) * moveLeftRight;
    transform().SetPosition(Vector3::MoveTowards(p, Vector3{targetX, p.y, 0}, speedMove * Time::deltaTime()));
    // The remaining distance times the direction is positive until the target is reached. With
    // lanes 3 apart and a move from 0 to -3, x = -2 gives (-3 + 2) * -1 = 1 and the move goes on;
    // x = -3 gives 0 and ends it.
    if ((targetX - transform().position().x) * static_cast<float>(sightCheckMove) <= 0)
        SetDoneMoveLeftRight();
}

// Commits the new lane, then replays the buffer. doneMoveLeftRight and numberLaneOld must be
// updated before AutoControlLast, or a stored side swipe would be buffered again or measured from
// the old lane.
void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    SetPositionX(static_cast<float>(numberLaneNew) * moveLeftRight);
    numberLaneOld = numberLaneNew;
    oldPointBefore = transform().position();
    // The new lane may have no ground close below, so the fall check runs before a buffered action
    // starts.
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

// Replays the stored swipe: 1 left, 2 right, 3 up, 4 down. Passing true puts it back in the slot
// if it is still blocked. Unlike a direct swipe, a buffered side move that points off the outer
// lane is not tried.
void HeroController::AutoControlLast() {
    if (!Playing()) return;
    switch (addMoreMove) {
        case 1:
            if (numberLaneOld != -1) MoveLeft(true);
            break;
        case 2:
            if (numberLaneOld != 1) MoveRight(true);
            break;
        case 3:
            MoveUp(true);
            break;
        case 4:
            MoveDown(true);
            break;
        default:
            break;
    }
}

void HeroController::MoveUp(bool checkMoreMove) {
    if (!Playing()) return;
    // A jump waits for a back move, an earlier jump, a jump clip still playing or a flight. A lane
    // change is not in the list, so the hero can jump while changing lanes.
    if (!doneBackHero || !doneJumpHero ||
        IsAniBetween(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) ||
        FlightActive()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    UpdateGuide(2);
    Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
    JumpHero();
    PlayJumpClip();
    statusHero = StatusHero::jump;
}

// Prepares the rise for a swipe, a jetpack, a trampoline or a hoverbike. The use flags decide
// speed and peak, so callers must set them first. RunJumpHero does the climbing and
// SetFallJumpHero handles the top.
void HeroController::JumpHero() {
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    const float y = transform().position().y;
    // The start point is replaced only when no other move is under way; a lane change in progress
    // keeps the one MoveHero stored.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = Vector3{static_cast<float>(numberLaneOld) * moveLeftRight, y, 0};
    Rigidbody* body = Body();
    if (body) body->isKinematic = false;
    countTimeFallNormal = 0;
    speedJump = numSpeedAct * speedJumpNormal;
    timeLerpJump = 1;
    // A plain jump peaks relative to the take-off height: from y = 2 with a jump height of 5 the
    // peak is 7.
    maxHeightJump = y + jumpNormalHeight;
    // These rises aim at a fixed world height whatever the take-off height, and a kinematic body
    // keeps physics forces from disturbing the climb.
    const auto kinematicRise = [&](float speed, float lerp, float height) {
        speedJump = numSpeedAct * speed;
        if (body) body->isKinematic = true;
        timeLerpJump = lerp;
        maxHeightJump = height;
    };
    // The first match wins: bonus, then trampoline, jetpack, hoverbike and sneakers. A pickup that
    // starts a flight must therefore clear any flag tested before its own.
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        kinematicRise(speedJumpBonus, 0.02f, jumpBonusHeight);
        StartBonusRoadLaunch();
    } else if (Modules::useJumper) {
        kinematicRise(speedJumpJumper, 0.03f, jumpJumperHeight);
        countTimeFallJumper = 0;
        Modules::PlayAudioClipFree(Modules::audioTrapoline, false);
    } else if (Modules::useRocket) {
        kinematicRise(speedJumpRocket, 0.02f, jumpRocketHeight);
        Modules::PlayAudioClipFree(Modules::audioRocket, false);
    } else if (Modules::useCable) {
        kinematicRise(speedJumpCable, 0.02f, jumpCableHeight);
        Modules::PlayAudioClipFree(Modules::audioCable, false);
    } else if (Modules::usePower) {
        RaycastHit hit;
        // Sneakers jump higher only with enough headroom. From y = 0 with a power height of 10, a
        // roof hit at 13 keeps the normal peak, while one at 14 clears the 13.6 limit. The hero's
        // own layer is masked out so the ray cannot hit the hero.
        const bool roof = Physics::Raycast(ProbePoint(), Vector3::up(), Physics::kInfinity,
                                           Layers::kEverything & ~Layers::Mask(Layers::kHero), hit);
        if (!roof || hit.point.y > y + jumpPowerHeight + 3.6f) {
            speedJump = numSpeedAct * speedJumpPower;
            maxHeightJump = y + jumpPowerHeight;
        }
        countTimeFallPower = 0;
    }
    doneJumpHero = false;
    if (body) {
        // The rise writes the position directly, so gravity would pull against it.
        body->useGravity = false;
        body->interpolate = false;
    }
    mesStartJump = true;
    addMoreMove = 0;
    // Divisor for the climbing speed; RunJumpHero raises it step by step.
    timeBeginJump = 1;
    if (CameraController* camera = Camera())
        camera->timeFollow = FlightActive() ? timeLerpJump * y : timeLerpJump;
}

// Clears the start flag that SetFallJumpHero waits for at the top, then opens the cover panel.
// Without the reset, a flag left from an earlier launch would end the bonus effect at once.
void HeroController::StartBonusRoadLaunch() {
    Modules::startBonusRoad = false;
    if (GameObject* panel = Modules::panelBGEffectBonus.Get()) {
        panel->SetActive(true);
        if (auto* machine = panel->GetComponent<Animator>()) machine->SetTrigger("TriOpen");
    }
}

// Climbs towards maxHeightJump. Reaching it does not clear mesStartJump, so SetFallJumpHero is
// called again on later steps until it releases the hero; its hang timers depend on this.
void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    // The divisor grows per call, not per second: after 50 calls it reaches 1.5 and the climb
    // settles at two thirds of speedJump.
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    const Vector3 p = transform().position();
    const Vector3 top{p.x, maxHeightJump, 0};
    transform().SetPosition(Vector3::MoveTowards(p, top, speedJump / timeBeginJump * Time::deltaTime()));
    const float y = transform().position().y;
    if (maxHeightJump - y <= 0) {
        SetFallJumpHero();
        return;
    }
    // While a trampoline, jetpack or hoverbike is still climbing, the camera's follow value is
    // scaled by height and its pitch is lowered. Plain and sneaker jumps skip this.
    const bool flightRising = (Modules::useJumper && y < jumpJumperHeight) ||
                              (Modules::useRocket && y < jumpRocketHeight) ||
                              (Modules::useCable && y < jumpCableHeight);
    if (!flightRising) return;
    if (CameraController* camera = Camera()) {
        camera->timeFollow = timeLerpJump * y;
        camera->LowerPitch(70 * Time::deltaTime());
    }
}

// Stops RunMoveHero without committing the target lane, so numberLaneOld keeps the lane the move
// started from.
void HeroController::FreezeLaneChange() {
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

// Decides on repeated calls what happens at the top: turn back from a wall, stay up for a flight
// panel, wait for the bonus scene, hang for a while, or drop. An early return leaves mesStartJump
// set unless a called method clears it, so the decision is taken again on the next step.
void HeroController::SetFallJumpHero() {
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.5f);
            FreezeLaneChange();
        }
        return;
    }
    RemoveSpeedSlow();
    // An open countdown keeps the hero at flight height; the drop can start once the panel is
    // gone.
    if (PanelOpen(TypeItems::jetpack) || PanelOpen(TypeItems::hoverbike)) return;
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        // The start flag ends the wait: play resumes and unfinished side or back moves are
        // cancelled. Control then goes on to the hang timers and the drop below.
        if (Modules::startBonusRoad) {
            Modules::statusGame = StatusGame::play;
            Modules::startBonusRoad = false;
            mesStartMove = false;
            doneMoveLeftRight = true;
            mesStartBack = false;
            doneBackHero = true;
            hideMeshBonus = false;
            ShowBody(true);
            SetAniFalling();
            ResetCameraFollow();
        } else {
            GameObject* panel = Modules::panelBGEffectBonus.Get();
            const auto* machine = panel ? panel->GetComponent<Animator>() : nullptr;
            // The scene is swapped only once the cover animation is in its shown state, so the
            // change stays hidden. hideMeshBonus makes the swap run once although this branch
            // repeats.
            if (!hideMeshBonus && machine && machine->IsInState("BGEffectBonusRoadShow")) {
                hideMeshBonus = true;
                ShowBody(false);
                numberLaneOld = numberLaneNew = 0;
                SetPositionX(0);
                oldPointBefore = transform().position();
                if (EnemyController* chaser = EnemyController::Current()) chaser->HideMesh();
                if (TerrainController* track = TerrainController::Current()) track->SetBonusScene();
                if (CameraController* camera = Camera()) {
                    camera->SetPointAngle(Vector3{0, 19.5f, -5.5f}, Vector3{25, 0, 0}, Modules::timeShowChest,
                                          1);
                    Modules::PlayAudioClipLoop(Modules::audioRoadBonus, &camera->transform());
                }
                if (auto* effect = panel->GetComponent<Animator>()) effect->SetTrigger("TriClose");
            }
            // Holds the hero at the bonus height until startBonusRoad is set.
            transform().SetPosition(Vector3{transform().position().x, jumpBonusHeight, 0});
            return;
        }
    }
    const float dt = Time::deltaTime();
    // The timers run one after another, not together. With 0.5 s for the trampoline and 0.1 s for
    // the normal hang, the hero stays up for about 0.6 s.
    if (Modules::useJumper && countTimeFallJumper < timeFallJumper) {
        countTimeFallJumper += dt;
        return;
    }
    if (!Modules::useJumper && Modules::usePower && countTimeFallPower < timeFallPower) {
        countTimeFallPower += dt;
        return;
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }
    // Releases the hero. doneJumpHero stays false here, so MoveUp refuses another jump until a
    // landing or a roll sets it.
    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = Vector3{static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0};
    AddForceHero(7);
    if (Modules::useJumper) {
        RemoveJumperItem(true);
        ResetCameraFollow();
    } else if (Modules::useRocket) {
        RemoveRocketItem(true);
        ResetCameraFollow();
    } else if (Modules::useCable) {
        RemoveCableItem(true);
        ResetCameraFollow();
    }
}

// Starts a roll, which in the air is also a fast drop: the downward push is 20, against 7 for an
// ordinary fall.
void HeroController::MoveDown(bool checkMoreMove) {
    if (!Playing()) return;
    if (!doneBackHero || isDown || FlightActive()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    UpdateGuide(3);
    Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
    SetRigibodyNormal();
    AddForceHero(20);
    PlayRollClip();
    if (GameObject* body = myCollider.Get()) {
        // Halves collider height and offset from the saved originals, not from current values, so
        // repeated rolls cannot shrink it further. ResetDown restores both.
        body->transform.localScale.y = originScaleY * 0.5f;
        body->transform.localPosition.y = originPointY * 0.5f;
    }
    isDown = true;
    // Cuts off a running jump so RunJumpHero stops lifting the hero, and marks it done so a new
    // jump can follow the roll.
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = 0;
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(1);
            FreezeLaneChange();
        }
    }
}

// Ends a roll and restores the collider. Returns true only if that started the falling clip; when
// the hero was not rolling nothing changes and the result is false.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    isDown = false;
    if (GameObject* body = myCollider.Get()) {
        body->transform.localScale.y = originScaleY;
        body->transform.localPosition.y = originPointY;
    }
    return SetFallingAfterAction(addFore, checkDown);
}

// Hands the hero back to physics after an action and starts the falling clip if no ground is near.
// True means that clip was started, so a caller can avoid playing another over it.
bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
        return false;
    // A flight or a running climb controls the height itself; restoring the body here would break
    // it off.
    if (FlightActive() || mesStartJump) return false;
    SetRigibodyNormal();
    if (addFore) AddForceHero(7);
    if (checkDown && !isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

// Closes a jump or fall on landing. Setting doneJumpHero allows the next jump, and oldPointBefore
// moves to the ground just reached.
void HeroController::HandleOnTerrain() {
    oldPointBefore = Vector3{static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0};
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    ResetCameraFollow();
    statusHero = StatusHero::run;
}

void HeroController::OnCollisionExit(const Collision& collision) {
    if (!Playing() || !collision.gameObject) return;
    // Leaving some other collider does not mean the hero lost its ground; only the tracked one
    // counts.
    if (collision.gameObject != checkEnterExitCol.Get()) return;
    // Lane changes and jumps start their own fall when they finish, so reacting here as well would
    // push the hero down in the middle of the move.
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    AddForceHero(7);
    if (!isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        ResetCameraFollow();
    }
}

}  // namespace vantrek
