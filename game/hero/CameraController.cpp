/*
 * Moves the camera smoothly towards a followed object plus an offset, in `LateUpdate`. `OnEnable`
 * and `CallStart` schedule `CheckDoneAnimation`, which polls the intro's state machine and, once
 * that has finished, takes the camera over and sets `mesStartFollow`. `SetPointAngle` holds the
 * camera at a given pose by clearing `allowFollow` until a delayed call sets it again.
 * `LateUpdate` moves nothing unless both flags are set and there is an object to follow.
 */
#include "game/hero/CameraController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CameraController);

void CameraController::Reflect(ClassBuilder<CameraController>& t) {
    t.Field("timeFollow", &CameraController::timeFollow)
        .Field("originTimeFollow", &CameraController::originTimeFollow)
        .Field("originDeltaPoint", &CameraController::originDeltaPoint)
        .Field("originPoint", &CameraController::originPoint)
        .Field("originAngle", &CameraController::originAngle)
        .Field("deltaPoint", &CameraController::deltaPoint)
        .Field("deltaAngle", &CameraController::deltaAngle)
        .Field("mesStartFollow", &CameraController::mesStartFollow)
        .Field("velocityPoint", &CameraController::velocityPoint)
        .Field("velocityRotate", &CameraController::velocityRotate)
        .Field("objectFollow", &CameraController::objectFollow,
               Optional{"the runner, once a run has started"})
        .Field("heightBasic", &CameraController::heightBasic)
        .Field("heightUnder", &CameraController::heightUnder)
        .Field("numConver", &CameraController::numConver)
        .Field("heightMaxAllow", &CameraController::heightMaxAllow)
        .Field("allowFollow", &CameraController::allowFollow)
        .Method("CallStart", &CameraController::CallStart)
        .Method("CheckDoneAnimation", &CameraController::CheckDoneAnimation)
        .Method("ResetTimeFollow", &CameraController::ResetTimeFollow)
        .Method("ResetDeltaPoint", &CameraController::ResetDeltaPoint)
        .Method("StartAllowFollow", &CameraController::StartAllowFollow)
        .Method("ResetPointAngle", &CameraController::ResetPointAngle);
}

CameraController* CameraController::Current() {
    return current_.Get();
}

void CameraController::Awake() {
    current_ = this;
    // Whatever `timeFollow` holds at this point becomes the value that `ResetTimeFollow` and
    // `CallStart` restore.
    originTimeFollow = timeFollow;
    allowFollow = true;
}

void CameraController::OnDestroy() {
    if (current_.Get() == this) current_ = nullptr;
}

void CameraController::OnEnable() {
    CancelInvoke();
    Invoke("CheckDoneAnimation", 0.1);
}

void CameraController::OnDisable() {
    CancelInvoke();
}

void CameraController::CallStart() {
    // This also drops a release still pending from `SetPointAngle`, which is why `allowFollow` is
    // set by hand below.
    CancelInvoke();
    deltaPoint = deltaAngle = Vector3::zero();
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    Invoke("CheckDoneAnimation", 0.1);
}

void CameraController::CheckDoneAnimation() {
    auto* machine = gameObject().GetComponent<Animator>();
    // Looks again every 0.1 s until the state is reached. With no Animator on this object it goes
    // on polling and the takeover below does not happen.
    if (!machine || !machine->IsInState("CameraMenuRun")) {
        Invoke("CheckDoneAnimation", 0.1);
        return;
    }
    objectFollow = Modules::mainCharacter.Get();
    // The state machine has to stop here, or it would go on writing the pose that the follow now
    // controls.
    machine->SetEnabled(false);
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    mesStartFollow = true;
}

void CameraController::ResetTimeFollow() {
    timeFollow = originTimeFollow;
}

void CameraController::ResetDeltaPoint() {
    deltaPoint = originDeltaPoint;
}

void CameraController::UpdateDeltaPoint(Vector3 addMore) {
    deltaPoint += addMore;
}

void CameraController::SetObjectFollow(GameObject* newObject) {
    objectFollow = newObject;
}

void CameraController::SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay,
                                     float newTimeFollow) {
    // The new smoothing time outlasts the hold: it stays until `ResetTimeFollow` or `CallStart`
    // puts the original back.
    timeFollow = newTimeFollow;
    allowFollow = false;
    transform().SetPosition(newPoint);
    transform().SetEulerAngles(newAngle);
    Invoke("StartAllowFollow", timeStay);
}

void CameraController::StartAllowFollow() {
    allowFollow = true;
}

void CameraController::ResetPointAngle() {
    transform().SetPosition(originPoint);
    transform().SetEulerAngles(originAngle);
}

void CameraController::LowerPitch(float degrees) {
    Vector3 angles = transform().eulerAngles();
    // A pitch read as 350 means -10, so it is made signed before the clamp. With `degrees` 5, a
    // pitch of 15 becomes 10, while 3 or -10 becomes 0.
    if (angles.x > 180) angles.x -= 360;
    angles.x = std::max(0.0f, angles.x - degrees);
    transform().SetEulerAngles(angles);
}

bool CameraController::HeightRuleApplies() const {
    if (Modules::useJumper || Modules::useRocket || Modules::useCable) return false;
    if (Modules::statusGame == StatusGame::flyScene || Modules::allowUseHoverbike) return false;
    // A followed object without a HeroController still gets the height rule; a hero is exempt
    // while `hideMeshBonus` is set.
    const HeroController* hero = objectFollow ? objectFollow->GetComponent<HeroController>() : nullptr;
    return !hero || !hero->hideMeshBonus;
}

Vector3 CameraController::OffsetAt(float y, bool heightRule) const {
    Vector3 d = deltaPoint;
    if (!heightRule) return d;
    // The offset shrinks by 1/`numConver` of the height above the base, so the camera climbs less
    // than its target. With the defaults and an offset of 6.5, a target at y 4 uses base -1 and
    // gets 6.5 - 5 / 2.5 = 4.5. Below -1 the base is -20.7, and from `heightMaxAllow` above the
    // base the full offset returns.
    const float base = y < heightBasic ? heightUnder : heightBasic;
    if (y < base + heightMaxAllow) d.y = deltaPoint.y - (y - base) / numConver;
    return d;
}

namespace {

// Euler angles as the follow compares them: -180 ... 180, so a small pitch down does not read as 359.
Vector3 SignedAngles(Vector3 a) {
    for (int i = 0; i < 3; ++i)
        if (a[i] > 180) a[i] -= 360;
    return a;
}

}  // namespace

void CameraController::LateUpdate() {
    if (!mesStartFollow || !objectFollow || !allowFollow) return;
    const float dt = Time::deltaTime();
    // While game time stands still there is no step to smooth over, so the pose is left alone.
    if (dt <= 0) return;
    Transform& target = objectFollow->transform;
    const Vector3 goal = target.position() + OffsetAt(target.position().y, HeightRuleApplies());
    Vector3 position = transform().position();
    // Current and target angles are both made signed before smoothing. Otherwise going from 1 to
    // 359 would swing almost a full turn instead of two degrees.
    Vector3 angles = SignedAngles(transform().eulerAngles());
    const Vector3 goalAngles = SignedAngles(target.eulerAngles()) + deltaAngle;
    for (int i = 0; i < 3; ++i) {
        // `velocityPoint` and `velocityRotate` keep each axis's smoothing speed between frames, so
        // they must persist from one call to the next.
        position[i] = Mathf::SmoothDamp(position[i], goal[i], velocityPoint[i], timeFollow, dt);
        angles[i] = Mathf::SmoothDamp(angles[i], goalAngles[i], velocityRotate[i], timeFollow, dt);
    }
    transform().SetPosition(position);
    transform().SetEulerAngles(angles);
}

}  // namespace vantrek
