#pragma once

#include "engine/ui/UIComponent.h"

namespace vantrek {

// The root of a user interface: its object covers the whole screen, and everything below it is
// laid out by rect transforms and drawn in hierarchy order (parents before children, children in
// order, so later siblings lie on top). Canvases draw by sortingOrder, then in hierarchy order.
// A CanvasScaler on the same object sets how many screen pixels one reference pixel takes
// (without one, a reference pixel is a screen pixel). A canvas always covers the whole screen,
// also below another canvas.
//
// JSON: {"type": "Canvas", "sortingOrder": 0}
class Canvas : public UIComponent {
    VANTREK_COMPONENT(Canvas)
    static void Reflect(ClassBuilder<Canvas>& t);

    int sortingOrder = 0;

    float scaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrek
