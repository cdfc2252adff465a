#pragma once

#include "engine/ui/PointerEvent.h"

namespace vantrek {

// A component that takes presses: UIInput gives a press to the nearest one on the hit graphic's
// object or above it, then holds (every frame the pointer stays down, the press frame included),
// the release, and a click when the release is over the same component.
class PointerPressHandler {
  public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerHold(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace vantrek
