/*
 * Registers distance fog and reflects its colour and two distances by name.
 */
#include "engine/graphics/Fog.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Fog);

void Fog::Reflect(ClassBuilder<Fog>& t) {
    t.Field("color", &Fog::color)
        .Field("startDistance", &Fog::startDistance)
        .Field("endDistance", &Fog::endDistance);
}

}  // namespace vantrek
