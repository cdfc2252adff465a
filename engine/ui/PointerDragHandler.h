#pragma once

#include "engine/ui/PointerEvent.h"

namespace vantrek {

// A component that follows drags (scroll views, sliders). Once the pointer has moved past the drag
// threshold, the nearest one on or above the hit object takes over the press; a different
// press handler then gets its release and no click, so dragging a list never clicks a row.
class PointerDragHandler {
  public:
    virtual ~PointerDragHandler() = default;
    // At the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace vantrek
