#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// Distance fog for the whole scene while this component is active and enabled: things fade to the
// fog colour between the start and end distances from the camera.
class Fog : public Component {
    VANTREK_COMPONENT(Fog)
    static void Reflect(ClassBuilder<Fog>& t);

    Color color{0.8f, 0.88f, 0.95f, 1};
    float startDistance = 60;
    float endDistance = 220;
};

}  // namespace vantrek
