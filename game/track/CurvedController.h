#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace vantrek {

class CurvedWorld;

// Bends the drawn world slowly left, right, up and down while the run goes on: each of the four
// values of the curved world walks at random between its bounds, faster at higher speed.
class CurvedController : public Component {
    VANTREK_COMPONENT(CurvedController)
    static void Reflect(ClassBuilder<CurvedController>& t);

    Ref<CurvedWorld> myCurved;
    float maxXBend = 0, minXBend = 0;
    float maxXBias = 0, minXBias = 0;
    float maxYBend = 0, minYBend = 0;
    float maxYBias = 0, minYBias = 0;
    Vector2 speedXBend{-0.01f, 0.01f};
    Vector2 speedYBend{-0.01f, 0.01f};
    Vector2 speedXBias{-0.01f, 0.01f};
    Vector2 speedYBias{-0.01f, 0.01f};
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;

    void Awake() override;
    void FixedUpdate() override;

  private:
    // True while the world-bending setting is off; the world is then kept flat.
    bool SwitchedOff();
};

}  // namespace vantrek
