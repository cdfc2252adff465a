#pragma once

#include "engine/ui/ScreenRect.h"
#include "engine/ui/UIComponent.h"

namespace vantrek {

// Something drawn in a user interface: a label, an image, a raw image. Its rectangle is its
// object's (see RectTransform). Only graphics take the pointer: the topmost one with
// raycastTarget under the pointer is what a press hits. `alpha` multiplies the colour's own
// alpha, so that fades need not touch the authored colour.
//
// JSON fields shared by every graphic: "color": [r, g, b, a] or "#RRGGBB[AA]",
// "raycastTarget": true, "alpha": 1
class Graphic : public UIComponent {
    VANTREK_COMPONENT(Graphic)
    static void Reflect(ClassBuilder<Graphic>& t);

    Color color = Color::white();
    bool raycastTarget = true;
    float alpha = 1;

    Color drawColor() const { return {color.r, color.g, color.b, color.a * alpha}; }
    ScreenRect worldRect() const;
};

}  // namespace vantrek
