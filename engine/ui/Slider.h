#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerPressHandler.h"
#include "engine/ui/UIEvent.h"

namespace vantrek {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging across the slider's
// rectangle from left to right. SetValue clamps (and rounds, with wholeNumbers) and makes the
// onValueChanged calls, passing the new value, when the value changes; writing `value` directly
// (content, the simulator's set) does not. The fill and the handle, when given, follow the
// value: the fill's right anchor and the handle's anchors move to the value's fraction.
//
// JSON: {"type": "Slider", "value": 0.6, "minValue": 0, "maxValue": 1, "wholeNumbers": false,
//        "interactable": true, "fillRect": "Fill Area/Fill", "handleRect": "Handle Slide Area/Handle",
//        "onValueChanged": [{"target": "/Setting", "component": "MessageSetting",
//                            "method": "SliderSensitivity"}]}
class Slider : public Component, public PointerPressHandler, public PointerDragHandler {
    VANTREK_COMPONENT(Slider)
    static void Reflect(ClassBuilder<Slider>& t);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent onValueChanged;

    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float normalizedValue() const;

    void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e); }
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e); }
    void LateUpdate() override { UpdateVisuals(); }

  private:
    float Adjusted(float v) const;
    void SetFromPointer(const PointerEvent& e);
    void UpdateVisuals();
};

}  // namespace vantrek
