/*
 * Exposes the collision settings of an obstacle part by name and settles on waking which object
 * stands for the whole obstacle.
 */
#include "game/track/BarrierInformation.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(BarrierInformation);

void BarrierInformation::Reflect(ClassBuilder<BarrierInformation>& t) {
    t.Field("supportSkis", &BarrierInformation::supportSkis)
        .Field("typeBarrier", &BarrierInformation::typeBarrier)
        .Field("typeFalling", &BarrierInformation::typeFalling)
        .Field("isWallLeft", &BarrierInformation::isWallLeft)
        .Field("isWallRight", &BarrierInformation::isWallRight)
        .Field("neverDestroy", &BarrierInformation::neverDestroy)
        .Field("parentBarrier", &BarrierInformation::parentBarrier);
}

void BarrierInformation::Awake() {
    // A reference that is already set is kept; a part without one counts as its own obstacle.
    if (!parentBarrier) parentBarrier = &gameObject();
}

}  // namespace vantrek
