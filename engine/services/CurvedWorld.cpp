/*
 * Registers the curved-world component and publishes its four bend and bias numbers as fields
 * under their own names.
 */
#include "engine/services/CurvedWorld.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CurvedWorld);

void CurvedWorld::Reflect(ClassBuilder<CurvedWorld>& t) {
    t.Field("horizontalBend", &CurvedWorld::horizontalBend)
        .Field("verticalBend", &CurvedWorld::verticalBend)
        .Field("horizontalBias", &CurvedWorld::horizontalBias)
        .Field("verticalBias", &CurvedWorld::verticalBias);
}

}  // namespace vantrek
