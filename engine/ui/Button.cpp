/*
 * Passes a pointer click on to the calls bound in onClick, but only while IsInteractable holds.
 */
#include "engine/ui/Button.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Button);

void Button::Reflect(ClassBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace vantrek
