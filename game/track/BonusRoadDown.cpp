/*
 * Moves a piece of road through a sequence set off by a collision: down, back up, a random wait,
 * then a long drop. OnCollisionEnter starts it, Update runs at most one phase a frame through
 * RunPhase and hands over when that phase's time is up, and a delayed call to StartTrap bridges
 * the wait. The three startRun flags tell which phase is active; OnEnable clears them and the
 * clocks so that a reused piece can run again.
 */
#include "game/track/BonusRoadDown.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(BonusRoadDown);

void BonusRoadDown::Reflect(ClassBuilder<BonusRoadDown>& t) {
    t.Field("parentTran", &BonusRoadDown::parentTran)
        .Field("timeFall", &BonusRoadDown::timeFall)
        .Field("timeDownStart", &BonusRoadDown::timeDownStart)
        .Field("timeDownEnd", &BonusRoadDown::timeDownEnd)
        .Field("timeDownTrap", &BonusRoadDown::timeDownTrap)
        .Field("speedDownStart", &BonusRoadDown::speedDownStart)
        .Field("speedDownEnd", &BonusRoadDown::speedDownEnd)
        .Field("speedDownTrap", &BonusRoadDown::speedDownTrap)
        .Field("statusRun", &BonusRoadDown::statusRun)
        .Field("runStart", &BonusRoadDown::runStart)
        .Field("runEnd", &BonusRoadDown::runEnd)
        .Field("runTrap", &BonusRoadDown::runTrap)
        .Field("startRunStart", &BonusRoadDown::startRunStart)
        .Field("startRunEnd", &BonusRoadDown::startRunEnd)
        .Field("startRunTrap", &BonusRoadDown::startRunTrap)
        .Field("percentPlay", &BonusRoadDown::percentPlay)
        .Method("GetStatusTrap", &BonusRoadDown::GetStatusTrap)
        .Method("StartTrap", &BonusRoadDown::StartTrap);
}

void BonusRoadDown::OnEnable() {
    statusRun = false;
    // A drop still pending from the last use would otherwise start on a piece that has not been
    // touched since.
    CancelInvoke("StartTrap");
    runStart = runEnd = runTrap = 0;
    startRunStart = startRunEnd = startRunTrap = false;
}

void BonusRoadDown::OnCollisionEnter(const Collision& collision) {
    if (statusRun) return;
    // The roll gives 0 to 99, so 100 always passes and 0 never does. A failed roll leaves
    // statusRun false, and a later collision rolls again.
    if (Random::Range(0, 100) >= percentPlay) return;
    if (!collision.collider || collision.collider->gameObject().layer != Layers::kHero) return;
    statusRun = true;
    runStart = 0;
    startRunStart = true;
}

void BonusRoadDown::StartTrap() {
    runTrap = 0;
    startRunTrap = true;
}

// Each phase keeps its own clock, so the piece travels exactly speed × duration in every phase:
// down 3.2, up 3.2, then 140 down in 2 seconds with the defaults.
bool BonusRoadDown::RunPhase(float& elapsed, float duration, float speed) {
    if (elapsed >= duration) return false;
    // The last step is cut to the time left: for 0.2 seconds and frames of 0.15 the steps are 0.15
    // and 0.05.
    float step = std::min(Time::deltaTime(), duration - elapsed);
    if (parentTran) parentTran->transform.Translate(Vector3{0, speed * step, 0});
    elapsed += step;
    return true;
}

void BonusRoadDown::Update() {
    if (startRunStart) {
        if (RunPhase(runStart, timeDownStart, -speedDownStart)) return;
        startRunStart = false;
        runEnd = 0;
        startRunEnd = true;
    } else if (startRunEnd) {
        if (RunPhase(runEnd, timeDownEnd, speedDownEnd)) return;
        startRunEnd = false;
        Invoke("StartTrap", Random::Range(timeFall.x, timeFall.y));
    } else if (startRunTrap) {
        if (RunPhase(runTrap, timeDownTrap, -speedDownTrap)) return;
        // statusRun stays set, so a new collision cannot restart the sequence before OnEnable
        // clears it.
        startRunTrap = false;
    }
}

}  // namespace vantrek
