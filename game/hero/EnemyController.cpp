/*
 * Makes the chaser repeat the hero's trail with a delay and slide between a near and a far z.
 * `FixedUpdate` records the hero's position and state in two parallel queues and takes the oldest
 * pair as the next goal. `Update` eases x and y towards that goal, moves z separately when
 * `Modules::distanceEnemy` changes, and plays the clip for the replayed state. `ReStart` has to
 * run before a run, since it finds the hero, empties the queues and measures the offset that the
 * replay subtracts.
 */
#include "game/hero/EnemyController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(EnemyController);

void EnemyController::Reflect(ClassBuilder<EnemyController>& t) {
    t.Field("aniEnemy", &EnemyController::aniEnemy)
        .Field("aniRun", &EnemyController::aniRun)
        .Field("aniJump", &EnemyController::aniJump)
        .Field("aniFall", &EnemyController::aniFall)
        .Field("aniStan", &EnemyController::aniStan)
        .Field("aniAttack", &EnemyController::aniAttack)
        .Field("aniIdleStart", &EnemyController::aniIdleStart)
        .Field("numEditSpeed", &EnemyController::numEditSpeed)
        .Field("mesRunAniNow", &EnemyController::mesRunAniNow)
        .Field("mesRunAniOld", &EnemyController::mesRunAniOld)
        .Field("detalPoint", &EnemyController::detalPoint)
        .Field("timeDelayFollow", &EnemyController::timeDelayFollow)
        .Field("playAudio", &EnemyController::playAudio)
        .Field("stepHero", &EnemyController::stepHero)
        .Field("speedMoveNearFar", &EnemyController::speedMoveNearFar)
        .Field("pointZNear", &EnemyController::pointZNear)
        .Field("pointZFar", &EnemyController::pointZFar)
        .Field("pointX", &EnemyController::pointX)
        .Field("oldDistanceEnemy", &EnemyController::oldDistanceEnemy)
        .Field("mesMoveNearFar", &EnemyController::mesMoveNearFar)
        .Field("overGame", &EnemyController::overGame)
        .Field("myHero", &EnemyController::myHero, Optional{"the runner it follows, once a run has started"})
        .Field("pointNewEnemy", &EnemyController::pointNewEnemy)
        .Field("speedMove", &EnemyController::speedMove)
        .Field("pointFinalMove", &EnemyController::pointFinalMove)
        .Field("sightCheckMove", &EnemyController::sightCheckMove)
        .Method("ReStart", &EnemyController::ReStart)
        .Method("SetNearFarPoint", &EnemyController::SetNearFarPoint)
        .Method("ShowMesh", &EnemyController::ShowMesh)
        .Method("HideMesh", &EnemyController::HideMesh);
}

EnemyController* EnemyController::Current() {
    return current_.Get();
}

void EnemyController::Awake() {
    current_ = this;
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1, 0, -1);
}

void EnemyController::OnDestroy() {
    if (current_.Get() == this) current_ = nullptr;
}

// The `over` and `stop` states are not counted as paused, so `Update` can still play the end clip.
bool EnemyController::Paused() const {
    const StatusGame s = Modules::statusGame;
    return Time::timeScale() == 0 || s == StatusGame::menu || s == StatusGame::start ||
           s == StatusGame::pause;
}

void EnemyController::CallAniNew(const std::string& clip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
    // An unknown or empty clip returns before `mesRunAniNow` is touched, so the recorded state
    // changes only along with a clip that really starts.
    if (!aniEnemy || clip.empty()) return;
    AnimationState* state = aniEnemy->GetState(clip);
    if (!state) return;
    mesRunAniNow = typeAni;
    // The speed is `numEditSpeed` * `speedMore` + `speedAdd`, and a `maxSpeed` of -1 means no cap.
    // With 0.75, 1 and 0.5 it is 1.25, which a `maxSpeed` of 1 cuts to 1.
    float speed = numEditSpeed * speedMore + speedAdd;
    if (maxSpeed != -1 && speed > maxSpeed) speed = maxSpeed;
    state->speed = speed;
    state->time = 0;
    state->wrapMode = loopAni ? WrapMode::loop : WrapMode::once;
    aniEnemy->Play(clip);
}

float EnemyController::CallAniMenu(const std::string& clip, float speedAni) {
    if (!aniEnemy) return 0;
    AnimationState* state = aniEnemy->GetState(clip);
    if (!state || speedAni <= 0) return 0;
    state->speed = speedAni;
    aniEnemy->Play(clip);
    // Returns how long the clip lasts at this speed, so a 2 s clip at speed 2 gives 1. The earlier
    // exits return 0, and refusing speeds of 0 or less also keeps this division valid.
    return state->length() / speedAni;
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::fall:
            CallAniNew(aniFall, StatusHero::fall, false, 1, 0, -1);
            break;
        case StatusHero::jump:
            CallAniNew(aniJump, StatusHero::jump, false, 1, 0, -1);
            break;
        case StatusHero::run:
            CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
            break;
        // States without a case here leave the current clip running.
        default:
            break;
    }
}

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    // Both queues are emptied together because entries at the same index belong to the same
    // physics step.
    stepHero.clear();
    aniHero.clear();
    // The chaser must be placed before `detalPoint` is measured below, as the offset is taken from
    // this position. It has the hero's height by then, so the offset's y is 0 and the replay
    // follows the hero's height exactly.
    SetNearFarPoint(true);
    GameObject* hero = Modules::mainCharacter.Get();
    myHero = hero ? hero->GetComponent<HeroController>() : nullptr;
    if (hero) detalPoint = hero->transform.position() - transform().position();
    if (!firstStart)
        CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    Vector3 p = transform().position();
    if (newPointX) p.x = pointX;
    if (GameObject* hero = Modules::mainCharacter.Get()) p.y = hero->transform.position().y;
    // Distances below 2 put the chaser near and visible, others far and hidden. This jumps
    // straight to the place, unlike the gradual `RunMoveNearFarFollow`.
    p.z = Modules::distanceEnemy < 2 ? pointZNear : pointZFar;
    transform().SetPosition(p);
    pointNewEnemy = p;
    if (Modules::distanceEnemy < 2)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::ShowMesh() {
    // During a bonus the chaser stays as it is, even when a change of distance asks for it to be
    // shown.
    if (Modules::useBonus) return;
    for (GameObject* child : gameObject().children())
        child->SetActive(true);
}

void EnemyController::HideMesh() {
    for (GameObject* child : gameObject().children())
        child->SetActive(false);
}

void EnemyController::FixedUpdate() {
    if (Paused()) return;
    GameObject* hero = Modules::mainCharacter.Get();
    if (!hero || !myHero) return;
    stepHero.push_back(hero->transform.position());
    aniHero.push_back(myHero->statusHero);
    // Nothing is replayed until the queue holds `timeDelayFollow` entries. With 10, the tenth step
    // uses the first sample, now nine steps old; one entry is then removed for each one added, so
    // the delay stays constant.
    if (static_cast<int>(stepHero.size()) < timeDelayFollow) return;
    const Vector3 t = stepHero.front() - detalPoint;
    // Only x and y come from the trail. The z is the chaser's own, because the near and far
    // movement controls it.
    pointNewEnemy = Vector3{t.x, t.y, transform().position().z};
    // After a game over the x comes from the hero's `GetOldPoint` instead of the delayed trail.
    if (Modules::statusGame == StatusGame::over) pointNewEnemy.x = myHero->GetOldPoint().x;
    mesRunAniNow = aniHero.front();
    stepHero.erase(stepHero.begin());
    aniHero.erase(aniHero.begin());
}

void EnemyController::PlayEndOfRun() {
    // `Update` calls this each frame once the run has ended, and `overGame` lets the clip start
    // only once. A hero not yet in one of the three fall states returns without setting it, so the
    // next frame tries again.
    if (overGame || !myHero) return;
    switch (myHero->statusHero) {
        case StatusHero::fallC:
            CallAniNew(aniAttack, StatusHero::fallC, false, 1, 0, -1);
            break;
        case StatusHero::fallB:
            CallAniNew(aniStan, StatusHero::fallB, false, 1, 0, -1);
            break;
        case StatusHero::fallA:
            CallAniNew(aniStan, StatusHero::fallA, false, 1, 0, -1);
            break;
        default:
            return;
    }
    overGame = true;
}

void EnemyController::Update() {
    if (Paused()) return;
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::over || status == StatusGame::stop) PlayEndOfRun();
    // A distance of 0 is ignored and the last one kept. Comparing with `oldDistanceEnemy` starts
    // the slide and its sound once per change, not every frame.
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
        oldDistanceEnemy = Modules::distanceEnemy;
        MoveNearFarFollow();
    }
    RunMoveNearFarFollow();
    // The position is read after the z slide, so the easing below keeps the new z instead of
    // undoing it.
    const Vector3 p = transform().position();
    const Vector3 goal{pointNewEnemy.x, pointNewEnemy.y, p.z};
    // Covers a share of the remaining gap each frame: 20 * 0.02 = 0.4 of it at 50 frames a second.
    transform().SetPosition(Vector3::Lerp(p, goal, 20 * Time::deltaTime()));
    if (mesRunAniNow != mesRunAniOld && status == StatusGame::play) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    // Starts a clip again when it has run out, for instance a jump that lasts longer than its
    // clip. A fall is left out so that it isn't played twice.
    if (status != StatusGame::over && aniEnemy && !aniEnemy->isPlaying() && mesRunAniNow != StatusHero::fall)
        PlayAnimation();
}

void EnemyController::MoveNearFarFollow() {
    // The slide scales with the game's speed: 15 at a `speedGame` of 2 gives 30 units per second.
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (oldDistanceEnemy == 2) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else if (oldDistanceEnemy == 1) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        // Shown before the approach starts so that it is seen coming closer; on the way out it is
        // hidden only on arrival.
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
    if (!mesMoveNearFar) return;
    const Vector3 p = transform().position();
    transform().SetPosition(
        Vector3::MoveTowards(p, Vector3{p.x, p.y, pointFinalMove}, speedMove * Time::deltaTime()));
    // `sightCheckMove` is the direction of travel, so the product is positive until the goal is
    // reached. Going near from -10 to -4 gives 6 * 1 = 6, going far from -10 to -20 gives -10 * -1
    // = 10, and both give 0 on arrival.
    if ((pointFinalMove - transform().position().z) * static_cast<float>(sightCheckMove) <= 0) {
        mesMoveNearFar = false;
        if (sightCheckMove < 0) HideMesh();
    }
}

}  // namespace vantrek
