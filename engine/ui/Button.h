#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerPressHandler.h"
#include "engine/ui/UIEvent.h"

namespace vantrek {

// A press and a release on the same button click it, and the click makes the bound calls. A
// button that is not interactable still takes the press (a greyed button on a dialog must not let
// the press through to the page behind) but does nothing with it. The button needs a graphic on
// its object or below it for the pointer to hit.
//
// JSON: {"type": "Button", "interactable": true,
//        "onClick": [{"target": "/Main", "component": "PageMainGame", "method": "ButtonShopClick"}]}
class Button : public Component, public PointerPressHandler {
    VANTREK_COMPONENT(Button)
    static void Reflect(ClassBuilder<Button>& t);

    bool interactable = true;
    UIEvent onClick;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace vantrek
