#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// Moves its object back and forth along x; a routine turns it round every `turnAfter` seconds.
class DemoMover : public Component {
    VANTREK_COMPONENT(DemoMover)
    static void Reflect(ClassBuilder<DemoMover>& t);

    float speed = 2;
    float turnAfter = 1;
    int turns = 0;

    void Start() override;
    void Update() override;

  private:
    Routine TurnRound();
};

}  // namespace vantrek
