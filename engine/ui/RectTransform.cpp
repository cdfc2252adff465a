#include "engine/ui/RectTransform.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Vector2Axes.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RectTransform);

namespace {
ScreenRect FullScreen() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

void RectTransform::Reflect(ClassBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

RectTransform::Placement RectTransform::ParentPlacement(const GameObject& object) {
    if (object.parent()) return PlacementOf(*object.parent());
    return {FullScreen(), {1, 1}};
}

RectTransform::Placement RectTransform::PlacementOf(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        float s = canvas->scaleFactor();
        return {FullScreen(), {s, s}};
    }
    const auto* rt = object.GetComponent<RectTransform>();
    if (!rt) return ParentPlacement(object);

    Placement parent = ParentPlacement(object);
    Vector2 s = parent.childScale;
    Vector2 parentSize = parent.rect.size();
    Vector2 anchorLow = parent.rect.min() + Mul(parentSize, rt->anchorMin);
    Vector2 anchorSpan = Mul(parentSize, rt->anchorMax - rt->anchorMin);
    Vector3 local = object.transform.localPosition;
    Vector2 localScale{object.transform.localScale.x, object.transform.localScale.y};

    Vector2 size = Mul(anchorSpan + Mul(rt->sizeDelta, s), localScale);
    Vector2 pivotPoint =
        anchorLow + Mul(anchorSpan, rt->pivot) + Mul(rt->anchoredPosition + Vector2{local.x, local.y}, s);
    Vector2 low = pivotPoint - Mul(size, rt->pivot);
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
    return AnchorSpan(ParentPlacement(gameObject())) + sizeDelta;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 span = AnchorSpan(ParentPlacement(gameObject()));
    if (axis == 0)
        sizeDelta.x = size - span.x;
    else
        sizeDelta.y = size - span.y;
}

}  // namespace vantrek
