/*
 * Settles in CallStart whether an obstacle stands on this pass, then runs it from the physics step
 * until it lies behind the character. A successful CallStart sets startNow, without which
 * FixedUpdate does nothing, and ResetBarrier clears it again. Obstacles that are refused and those
 * that are passed both leave by switching their object off.
 */
#include "game/track/BarrierController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/track/TrackPresence.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(BarrierController);

void BarrierController::Reflect(ClassBuilder<BarrierController>& t) {
    t.Field("lengthBarrier", &BarrierController::lengthBarrier)
        .Field("percentShow", &BarrierController::percentShow)
        .Field("speedMove", &BarrierController::speedMove)
        .Field("objectOther", &BarrierController::objectOther,
               Optional{"an obstacle that brings out no substitute when it is absent"})
        .Field("farMoreHide", &BarrierController::farMoreHide)
        .Field("listLights", &BarrierController::listLights, Optional{"only an oncoming vehicle has lights"})
        .Field("audioHorn", &BarrierController::audioHorn)
        .Field("percentPlay", &BarrierController::percentPlay)
        .Field("statusPlay", &BarrierController::statusPlay)
        .Field("startNow", &BarrierController::startNow)
        .Method("CallStart", &BarrierController::CallStart)
        .Method("ResetBarrier", &BarrierController::ResetBarrier);
}

void BarrierController::CallStart() {
    GameObject& self = gameObject();
    if (Modules::gameGuide == "YES") {
        self.SetActive(false);
        return;
    }
    // The position is the obstacle's centre: at z 40 with a length of 10, the near edge is at 35.
    float nearZ = transform().position().z - 0.5f * lengthBarrier;
    if (!TrackPresence::StateAllows(nearZ)) {
        self.SetActive(false);
        return;
    }
    if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= 3) {
        self.SetActive(false);
        return;
    }
    if (Random::Range(0, 100) < percentShow) {
        if (listLights) listLights->SetActive(false);
        statusPlay = false;
        startNow = true;
        return;
    }
    // Only a lost draw brings out the substitute; the refusals above leave the place empty.
    TrackPresence::BringOutSubstitute(objectOther.Get());
    self.SetActive(false);
}

void BarrierController::ResetBarrier() {
    startNow = false;
}

void BarrierController::FixedUpdate() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    Vector3 position = transform().position();
    float nearZ = position.z - 0.5f * lengthBarrier;
    // Vehicles start only within reach, and move by a fixed amount per physics step.
    if (nearZ <= Modules::rangeRunObj && speedMove != 0) {
        position.z += speedMove * Modules::speedGame;
        transform().SetPosition(position);
    }
    // Equivalent to the far edge being rangeHireBack plus farMoreHide behind zero: with length 10,
    // range 20 and extra 5, the near edge must reach -35, when the far edge is at -25.
    if (nearZ <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        gameObject().SetActive(false);
        return;
    }
    CheckHorn(position.z);
}

void BarrierController::CheckHorn(float z) {
    if (statusPlay || z > distancePlay) return;
    // Spent before the tests below, so an obstacle that is too far aside or loses the draw gets no
    // second try until CallStart clears the flag.
    statusPlay = true;
    GameObject* hero = Modules::mainCharacter.Get();
    if (!hero) return;
    Vector3 heroAt = hero->transform.position();
    Vector3 at = transform().position();
    if (std::fabs(heroAt.y - at.y) >= 7 || std::fabs(heroAt.x - at.x) >= 5) return;
    if (Random::Range(0, 100) >= percentPlay) return;
    if (audioHorn) Modules::PlayAudioClipFree(audioHorn, false);
    if (listLights) listLights->SetActive(true);
}

}  // namespace vantrek
