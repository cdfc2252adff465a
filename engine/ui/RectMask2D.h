#pragma once

#include "engine/ui/UIComponent.h"

namespace vantrek {

// Clips everything below its object to its object's rectangle, for drawing and for the pointer:
// a scroll view's viewport carries one, so rows scrolled out of sight neither show nor click.
//
// JSON: {"type": "RectMask2D"}
class RectMask2D : public UIComponent {
    VANTREK_COMPONENT(RectMask2D)
    static void Reflect(ClassBuilder<RectMask2D>&) {}
};

}  // namespace vantrek
