#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace vantrek {

// A piece of bonus road that sinks under the character's feet, springs back, waits a moment and then
// drops away.
class BonusRoadDown : public Component {
    VANTREK_COMPONENT(BonusRoadDown)
    static void Reflect(ClassBuilder<BonusRoadDown>& t);

    Ref<GameObject> parentTran;
    Vector2 timeFall{0.1f, 0.5f};
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2;
    float speedDownStart = 16;
    float speedDownEnd = 8;
    float speedDownTrap = 70;
    bool statusRun = false;
    float runStart = 0;
    float runEnd = 0;
    float runTrap = 0;
    bool startRunStart = false;
    bool startRunEnd = false;
    bool startRunTrap = false;
    int percentPlay = 100;

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool GetStatusTrap() const { return startRunTrap; }
    void StartTrap();

  private:
    // Moves the piece by `speed` units a second for one frame of a phase and advances its clock;
    // false once the phase has run its time.
    bool RunPhase(float& elapsed, float duration, float speed);
};

}  // namespace vantrek
