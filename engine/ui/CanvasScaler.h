#pragma once

#include "engine/ui/UIComponent.h"

namespace vantrek {

// Scales a canvas laid out for the reference screen to the real one, keeping the aspect: one
// reference pixel becomes min(screen width / reference width, screen height / reference height)
// screen pixels, so the whole reference layout always fits and the longer side gains room.
//
// JSON: {"type": "CanvasScaler", "referenceResolution": [480, 800]}
class CanvasScaler : public UIComponent {
    VANTREK_COMPONENT(CanvasScaler)
    static void Reflect(ClassBuilder<CanvasScaler>& t);

    Vector2 referenceResolution{480, 800};

    float ScaleFactor() const;
};

}  // namespace vantrek
