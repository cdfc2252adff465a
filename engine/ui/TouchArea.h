#pragma once

#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerPressHandler.h"
#include "engine/ui/UIEvent.h"

namespace vantrek {

// The input area behind a page's buttons: an invisible graphic, usually stretched over the whole
// screen as the first child of its canvas, so that every press no button takes lands here. It
// makes the bound calls on press, on every frame of the hold (the press frame included) and on
// release, and keeps the state of the press for code that would rather read it. This is how
// swipes and taps reach the main page.
//
// JSON: {"type": "TouchArea",
//        "onPointerDown": [{"target": "/MainCamera", "component": "PageMainGame", "method":
//        "InputButtonDown"}], "onPointerHold": [... "InputButtonStay" ...], "onPointerUp": [...
//        "InputButtonUp" ...]}
class TouchArea : public Graphic, public PointerPressHandler {
    VANTREK_COMPONENT(TouchArea)
    static void Reflect(ClassBuilder<TouchArea>& t);

    TouchArea() { color = Color::clear(); }

    UIEvent onPointerDown;
    UIEvent onPointerHold;
    UIEvent onPointerUp;

    // In the frame the press or release happened, and while it is held.
    bool GetPointerDown() const;
    bool GetPointer() const { return held_; }
    bool GetPointerUp() const;
    Vector2 pressPosition() const { return pressPosition_; }
    Vector2 pointerPosition() const { return pointerPosition_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerHold(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    int64_t downFrame_ = -1;
    int64_t upFrame_ = -1;
    bool held_ = false;
    Vector2 pressPosition_;
    Vector2 pointerPosition_;
};

}  // namespace vantrek
