#pragma once

#include "engine/ui/UIComponent.h"

namespace vantrek {

// The size a layout group gives this child, in reference pixels; a negative value means "the
// child's own size". A folding shop row animates its preferredHeight. With ignoreLayout the
// group leaves the child where it is.
//
// JSON: {"type": "LayoutElement", "preferredWidth": -1, "preferredHeight": 80, "ignoreLayout": false}
class LayoutElement : public UIComponent {
    VANTREK_COMPONENT(LayoutElement)
    static void Reflect(ClassBuilder<LayoutElement>& t);

    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

}  // namespace vantrek
