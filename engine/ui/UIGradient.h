#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// A two-colour vertical gradient over the graphic on the same object (the road banner's lines
// use it). The renderer multiplies each vertex colour by the gradient at the vertex's height in
// the graphic's rectangle, so rich-text colours still show through a white gradient.
//
// JSON: {"type": "UIGradient", "topColor": [1, 1, 1, 1], "bottomColor": [1, 0.59, 0, 1]}
class UIGradient : public Component {
    VANTREK_COMPONENT(UIGradient)
    static void Reflect(ClassBuilder<UIGradient>& t);

    Color topColor = Color::white();
    Color bottomColor = Color::white();

    // 0 the bottom edge, 1 the top edge.
    Color ColorAt(float height) const { return Color::Lerp(bottomColor, topColor, height); }
};

}  // namespace vantrek
