/*
 * Moves the content by writing its anchoredPosition, from the pointer during a drag and from
 * LateUpdate otherwise. CalculateOffset is the shared measure of how far the content is out of
 * bounds: OnDrag uses it to limit or stretch the pull, LateUpdate to spring back or clamp. While a
 * drag lasts, LateUpdate only samples the content's speed into velocity, which becomes the glide
 * after release. A new press clears that velocity through OnPotentialDrag.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Vector2Axes.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ScrollRect);

namespace {

// How far rubber gives for a pull of `overStretching`: less and less, never past the view size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears viewSize without reaching it: a pull of 100 in a view of 100 gives (1 - 1 /
    // 1.55) * 100, about 35.5.
    float give = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -give : give;
}

}  // namespace

void ScrollRect::Reflect(ClassBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("velocity", &ScrollRect::velocity)
        .Field("dragging", &ScrollRect::dragging);
}

ScreenRect ScrollRect::ViewRect() const {
    const RectTransform* view = viewport.Get();
    return view ? view->worldRect() : RectTransform::PlacementOf(gameObject()).rect;
}

// Callers must have checked that content is set. A disabled axis keeps its present position
// whatever was computed for it.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    const RectTransform* c = content.Get();
    if (!c || movementType == MovementType::unrestricted) return {};
    Vector2 ppu = c->pixelsPerUnit();
    ScreenRect view = ViewRect();
    ScreenRect bounds = c->worldRect();
    const float viewLow[2] = {view.xMin, view.yMin}, viewHigh[2] = {view.xMax, view.yMax};
    const float scale[2] = {ppu.x, ppu.y}, pivot[2] = {c->pivot.x, c->pivot.y};
    const bool enabled[2] = {horizontal, vertical};
    // The delta comes in reference pixels while both rectangles are in screen pixels, so it is
    // scaled here and the result is divided back at the end.
    float low[2] = {bounds.xMin + delta.x * ppu.x, bounds.yMin + delta.y * ppu.y};
    float high[2] = {bounds.xMax + delta.x * ppu.x, bounds.yMax + delta.y * ppu.y};
    float offset[2] = {0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis] || scale[axis] == 0) continue;
        // Content smaller than the view behaves as if it filled the view around its pivot.
        float excess = (viewHigh[axis] - viewLow[axis]) - (high[axis] - low[axis]);
        // In a view 300 high, content 100 high with pivot y 1 has an excess of 200, all of it
        // added below, so it rests against the top.
        if (excess > 0) {
            low[axis] -= excess * pivot[axis];
            high[axis] += excess * (1 - pivot[axis]);
        }
        float lowGap = viewLow[axis] - low[axis];
        float highGap = viewHigh[axis] - high[axis];
        // A row list lines up at its left end, a column list at its top.
        float px = 0;
        // A negative low gap means the content starts inside the view's low edge, a positive high
        // gap that it ends short of the high edge. The first test decides when both hold, and gaps
        // up to 0.001 pixels count as none.
        if (axis == 0)
            px = lowGap < -0.001f ? lowGap : (highGap > 0.001f ? highGap : 0);
        else
            px = highGap > 0.001f ? highGap : (lowGap < -0.001f ? lowGap : 0);
        offset[axis] = px / scale[axis];
    }
    return {offset[0], offset[1]};
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content) return;
    // Measuring from the press, not from where the threshold was passed, keeps the grabbed spot
    // under the pointer.
    pointerStart_ = e.pressPosition;
    contentStart_ = content->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* c = content.Get();
    if (!dragging || !c) return;
    Vector2 ppu = c->pixelsPerUnit();
    if (ppu.x == 0 || ppu.y == 0) return;
    Vector2 moved = e.position - pointerStart_;
    // The whole movement is applied to the starting position each time, so limits hit along the
    // way leave no lasting error when the pointer comes back.
    Vector2 position = contentStart_ + Vector2{moved.x / ppu.x, moved.y / ppu.y};
    Vector2 offset = CalculateOffset(position - c->anchoredPosition);
    // This puts the content exactly at its limit, where clamped movement stays. Elastic movement
    // then adds back a reduced pull: 100 units too far in a view of 100 ends about 35.5 past the
    // limit.
    position = position + offset;
    if (movementType == MovementType::elastic) {
        ScreenRect view = ViewRect();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width() / ppu.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height() / ppu.y);
    }
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    if (!dragging && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = AxisOf(velocity, axis);
            float& at = AxisOf(position, axis);
            float off = AxisOf(offset, axis);
            if (movementType == MovementType::elastic && off != 0) {
                // The current speed feeds the spring and is updated by it, so a glide that runs
                // past the end turns into the return without a jump.
                at = Mathf::SmoothDamp(at, at + off, speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to the power dt makes the slowdown independent of frame rate:
                // at 0.135, half a second leaves about 37% of the speed.
                speed *= std::pow(decelerationRate, dt);
                // Decay alone would never reach zero, so anything under one unit per second counts
                // as stopped.
                if (std::fabs(speed) < 1) speed = 0;
                at += speed * dt;
            } else {
                speed = 0;
            }
        }
        // The glide may have crossed a limit in this step, so the new position is measured again
        // before it is stored.
        if (movementType == MovementType::clamped)
            position = position + CalculateOffset(position - c->anchoredPosition);
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        Vector2 moved = (c->anchoredPosition - previousPosition_) / dt;
        // Blends towards the latest speed instead of taking it outright, which evens out jerky
        // frames. At dt 0.02 the weight is 0.2, so a jump from 0 to 500 gives 100; holding the
        // pointer still lets velocity fade before release.
        float t = Mathf::Clamp01(dt * 10);
        velocity = velocity + (moved - velocity) * t;
    }
    // Recorded outside drags too, so the first sample of a drag does not include earlier gliding.
    previousPosition_ = c->anchoredPosition;
}

}  // namespace vantrek
