#pragma once

#include "engine/ui/UIComponent.h"

namespace vantrek {

// The root of a user interface: its object covers the whole screen, and everything below it is
// laid out by rect transforms and drawn in hierarchy order (parents before children, children in
// order, so later siblings lie on top). Canvases draw by sortingOrder, then in hierarchy order.
// A CanvasScaler on the same object sets how many screen pixels one reference pixel takes
// (without one, a reference pixel is a screen pixel, or takes the scale of the canvas above). A
// canvas always covers the whole screen, also below another canvas. A canvas below another draws as
// part of it, unless it overrides the sorting: then it draws by its own sortingOrder among the
// others, which is how a dialog inside a page's canvas rises above every other page.
//
// JSON: {"type": "Canvas", "sortingOrder": 0, "overrideSorting": false}
class Canvas : public UIComponent {
    VANTREK_COMPONENT(Canvas)
    static void Reflect(ClassBuilder<Canvas>& t);

    int sortingOrder = 0;
    bool overrideSorting = false;

    float scaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrek
