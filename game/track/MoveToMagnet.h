#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// A coin's flight to a magnet. Detached from its segment so it no longer scrolls, it flies a fixed
// distance per physics step and counts as a collected coin when it arrives.
class MoveToMagnet : public Component {
    VANTREK_COMPONENT(MoveToMagnet)
    static void Reflect(ClassBuilder<MoveToMagnet>& t);

    Ref<GameObject> myMagnet;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    Ref<GameObject> oldParent;

    // Starts the flight: called by the magnet once the fields are set.
    void TakeOff();
    void FixedUpdate() override;

  private:
    void Collect();
    void EndFlight();
    void SetCollidersEnabled(bool enabled);
    bool ended_ = false;
};

}  // namespace vantrek
