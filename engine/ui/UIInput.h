#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/PointerEvent.h"

namespace vantrek {

class Component;
class InputField;
class UILayout;
class World;

// Routes the pointer to the user interface, once per frame at its start (after input is
// sampled): the topmost raycast-target graphic under a press decides who gets it, the nearest
// press handler on its object or above it (a button, a slider, an input field, the touch area);
// that handler gets the hold every frame and the release, and a click when the release is over
// it again. A drag handler above the hit (a scroll view) takes over once the pointer has moved
// 10 reference pixels. Typed characters go to the focused input field. Layouts are brought up
// to date before routing (and by UILayout itself at the end of the frame).
class UIInput : public EngineSystem {
  public:
    static constexpr float kDragThreshold = 10;  // reference pixels

    void OnFrameBegin() override;

    // The component a press at this point would reach, or null: what a click op checks first.
    static Component* PressTargetAt(const World& world, Vector2 point);
    InputField* focusedField() const;
    void Focus(InputField* field);

  private:
    void Press(const World& world, Vector2 p);
    void Hold(Vector2 p);
    void Release(const World& world, Vector2 p);
    void Cancel();
    void End(const PointerEvent& e, bool click);
    float DragThresholdPixels() const;

    bool pressActive_ = false;
    bool dragging_ = false;
    Ref<Component> pressTarget_;
    Ref<Component> dragTarget_;
    Ref<InputField> focused_;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    UILayout* layout_ = nullptr;  // the world's, once it has one (systems stay for the world's life)
};

}  // namespace vantrek
