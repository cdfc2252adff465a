/*
 * Turns pointer callbacks into stored press state and bound calls. Each handler updates the state
 * before it invokes its event, so a bound method that polls this component already sees the new
 * position and frame stamp.
 */
#include "engine/ui/TouchArea.h"

#include "engine/core/Time.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(TouchArea);

void TouchArea::Reflect(ClassBuilder<TouchArea>& t) {
    t.Field("onPointerDown", &TouchArea::onPointerDown)
        .Field("onPointerHold", &TouchArea::onPointerHold)
        .Field("onPointerUp", &TouchArea::onPointerUp);
}

bool TouchArea::GetPointerDown() const {
    // The stamp is compared with the current frame, so the answer lapses by itself without a
    // reset.
    return downFrame_ == Time::frameCount();
}

bool TouchArea::GetPointerUp() const {
    return upFrame_ == Time::frameCount();
}

void TouchArea::OnPointerDown(const PointerEvent& e) {
    downFrame_ = Time::frameCount();
    held_ = true;
    pressPosition_ = pointerPosition_ = e.position;
    onPointerDown.Invoke();
}

void TouchArea::OnPointerHold(const PointerEvent& e) {
    pointerPosition_ = e.position;
    onPointerHold.Invoke();
}

void TouchArea::OnPointerUp(const PointerEvent& e) {
    upFrame_ = Time::frameCount();
    held_ = false;
    pointerPosition_ = e.position;
    onPointerUp.Invoke();
}

}  // namespace vantrek
