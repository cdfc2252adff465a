/*
 * Exposes the fields shared by graphics and finds their rectangle on screen.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace vantrek {

VANTREK_REGISTER_ABSTRACT_COMPONENT(Graphic);

void Graphic::Reflect(ClassBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("alpha", &Graphic::alpha);
}

// Asks for the placement on each call, as nothing is kept here.
ScreenRect Graphic::worldRect() const {
    return RectTransform::PlacementOf(gameObject()).rect;
}

}  // namespace vantrek
