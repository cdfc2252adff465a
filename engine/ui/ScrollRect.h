#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/ScreenRect.h"

namespace vantrek {

class RectTransform;

VANTREK_ENUM(MovementType, int, unrestricted, elastic, clamped);

// A scroll view: dragging moves `content` (its anchoredPosition) inside the viewport (the given
// one, or the scroll view's own rectangle) along the enabled axes. Past its ends the content
// stretches like rubber while dragged (elastic) and springs back after, taking about
// `elasticity` seconds; let go in motion, it glides on with its velocity shrinking to
// decelerationRate of itself per second (inertia). Elasticity 0 snaps back at once and
// deceleration 0 stops at once, which is how a folding row freezes the list while it animates.
// Runs on real time, so a paused game still scrolls.
//
// JSON: {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
//        "horizontal": false, "vertical": true, "movementType": "elastic", "elasticity": 0.1,
//        "inertia": true, "decelerationRate": 0.135}
class ScrollRect : public Component, public PointerDragHandler {
    VANTREK_COMPONENT(ScrollRect)
    static void Reflect(ClassBuilder<ScrollRect>& t);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity;  // reference pixels per second
    bool dragging = false;

    void OnPotentialDrag(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void LateUpdate() override;

  private:
    // How far the content must move (in its reference pixels) to sit within the viewport, were it
    // moved by `delta` first.
    Vector2 CalculateOffset(Vector2 delta) const;
    ScreenRect ViewRect() const;
    void SetContentPosition(Vector2 position);

    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
};

}  // namespace vantrek
