/*
 * Maps a pointer position to a value and the value back to anchor positions. Presses and drags
 * both go through SetValue, which notifies listeners, while LateUpdate refreshes the visuals so
 * that direct writes to the value show as well.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Slider);

void Slider::Reflect(ClassBuilder<Slider>& t) {
    t.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("interactable", &Slider::interactable)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

float Slider::Adjusted(float v) const {
    // Sorting the bounds lets minValue exceed maxValue, which makes a slider that falls from left
    // to right.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? static_cast<float>(Mathf::RoundToInt(v)) : v;
}

void Slider::SetValue(float newValue) {
    float v = Adjusted(newValue);
    // Compared after adjusting, so drags within one whole-number step send no repeated calls.
    if (v == value) return;
    value = v;
    UpdateVisuals();
    onValueChanged.Invoke({value});
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Adjusted(newValue);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetFromPointer(const PointerEvent& e) {
    if (!interactable) return;
    ScreenRect r = RectTransform::PlacementOf(gameObject()).rect;
    if (r.width() <= 0) return;
    // For a range of 0 to 10 and a rectangle from 100 to 300, a pointer at 175 gives 0.375 and so
    // 3.75, which wholeNumbers rounds to 4.
    float t = Mathf::Clamp01((e.position.x - r.xMin) / r.width());
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->anchorMax.x = t;
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace vantrek
