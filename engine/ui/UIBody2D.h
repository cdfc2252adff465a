#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ScreenRect.h"

namespace vantrek {

// Just enough 2D physics for panels that drop into a stack (the power-up timers, the run-start
// item buttons): the panel moves by its velocity every fixed step and comes to rest on top of the
// nearest sibling body below it that overlaps it sideways, or on the floor of its parent's
// rectangle. Landing stops it, and a panel resting on one that is still falling falls with it.
// A force acts for one fixed step, as a push: AddForce({1, -7000}) with mass 1 sends a panel
// down at 140 reference pixels a second. Units are reference pixels (the panel moves its
// transform's local position), so a drop looks the same on every screen; gravity is the
// physics default of 9.81 units a second squared, which in pixels is only a slow settle.
//
// JSON: {"type": "UIBody2D", "mass": 1, "gravityScale": 1, "velocity": [0, 0]}
class UIBody2D : public Component {
    VANTREK_COMPONENT(UIBody2D)
    static void Reflect(ClassBuilder<UIBody2D>& t);

    static constexpr float kGravity = -9.81f;

    float mass = 1;
    float gravityScale = 1;
    Vector2 velocity;

    void AddForce(Vector2 force) { pendingForce_ = pendingForce_ + force; }
    void FixedUpdate() override;

  private:
    // The height (screen pixels) the body would land on, and the velocity of what is there.
    struct Support {
        float top;
        float speed;
    };
    Support SupportBelow(const ScreenRect& own) const;

    Vector2 pendingForce_;
};

}  // namespace vantrek
