#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// The sun: a directional light shining along its object's forward axis, plus the ambient light
// that keeps faces turned away from it readable.
class Light : public Component {
    VANTREK_COMPONENT(Light)
    static void Reflect(ClassBuilder<Light>& t);

    Color color = Color::white();
    float intensity = 1;
    Color ambientColor{0.45f, 0.45f, 0.5f, 1};
};

}  // namespace vantrek
