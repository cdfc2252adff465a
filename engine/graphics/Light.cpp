/*
 * Registers the directional light and reflects its colour, strength and ambient fill by name.
 */
#include "engine/graphics/Light.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Light);

void Light::Reflect(ClassBuilder<Light>& t) {
    t.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor);
}

}  // namespace vantrek
