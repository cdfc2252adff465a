#include "engine/ui/RectTransform.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/Vector2Axes.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RectTransform);

void RectTransform::Reflect(ClassBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

RectTransform::Placement RectTransform::ParentPlacement(const GameObject& object) {
    if (object.parent()) return PlacementOf(*object.parent());
    return CanvasPlacement(1);
}

RectTransform::Placement RectTransform::CanvasPlacement(float scaleFactor) {
    return {{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
            {scaleFactor, scaleFactor}};
}

RectTransform::Placement RectTransform::PlacementOf(const GameObject& object) {
    // One pass over the components per level, as this climbs to the canvas on every call.
    UIParts parts = UIParts::Of(object);
    if (parts.canvas)
        return CanvasPlacement(parts.scaler ? parts.scaler->ScaleFactor() : parts.canvas->scaleFactor());
    return parts.rect ? parts.rect->PlacementIn(ParentPlacement(object)) : ParentPlacement(object);
}

RectTransform::Placement RectTransform::PlacementIn(const Placement& parent) const {
    Vector2 s = parent.childScale;
    Vector2 parentSize = parent.rect.size();
    Vector2 anchorLow = parent.rect.min() + Mul(parentSize, anchorMin);
    Vector2 anchorSpan = Mul(parentSize, anchorMax - anchorMin);
    const Transform& t = gameObject().transform;
    Vector2 localScale{t.localScale.x, t.localScale.y};

    // The anchor span is already in screen pixels, so only sizeDelta is multiplied by the parent's
    // scale.
    Vector2 size = Mul(anchorSpan + Mul(sizeDelta, s), localScale);
    // With a parent 1000 pixels wide starting at 0, scale 2, anchors and pivot at 0.5, sizeDelta
    // 100 and anchoredPosition 10, the pivot lands at 520 and the element covers 420 to 620.
    Vector2 pivotPoint = anchorLow + Mul(anchorSpan, pivot) +
                         Mul(anchoredPosition + Vector2{t.localPosition.x, t.localPosition.y}, s);
    Vector2 low = pivotPoint - Mul(size, pivot);
    Vector2 high = low + size;
    return {{low.x, low.y, high.x, high.y}, Mul(s, localScale)};
}

Vector2 RectTransform::pixelsPerUnit() const {
    return ParentPlacement(gameObject()).childScale;
}

Vector2 RectTransform::AnchorSpan(const Placement& parent) const {
    return SafeDiv(Mul(parent.rect.size(), anchorMax - anchorMin), parent.childScale);
}

Vector2 RectTransform::rectSize() const {
    return RectSizeIn(ParentPlacement(gameObject()));
}

Vector2 RectTransform::RectSizeIn(const Placement& parent) const {
    return AnchorSpan(parent) + sizeDelta;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    SetSizeWithCurrentAnchors(axis, size, ParentPlacement(gameObject()));
}

// Changes only sizeDelta: in a parent 400 units wide with anchors 0 and 1, asking for 300 stores
// -100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size, const Placement& parent) {
    Vector2 span = AnchorSpan(parent);
    if (axis == 0)
        sizeDelta.x = size - span.x;
    else
        sizeDelta.y = size - span.y;
}

}  // namespace vantrek
