#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// The curved-world controller: four numbers that the renderer's vertex shader reads to bend
// everything drawn. Things ahead of the camera move sideways by horizontalBend and up by
// verticalBend times the square of their distance ahead beyond the bias (in thousandths of a unit
// per unit squared). Switching the object off straightens the world.
class CurvedWorld : public Component {
    VANTREK_COMPONENT(CurvedWorld)
    static void Reflect(ClassBuilder<CurvedWorld>& t);

    float horizontalBend = 0;
    float verticalBend = 0;
    float horizontalBias = 0;
    float verticalBias = 0;
};

}  // namespace vantrek
