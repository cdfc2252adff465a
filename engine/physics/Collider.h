#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace vantrek {

class PhysicsWorld;
class Rigidbody;

// A solid or trigger shape of a scene object. Colliders without a body are static: the game may
// move them by their transforms at any time, and the next step or query sees them where they are.
class Collider : public Component {
    VANTREK_COMPONENT(Collider)
    static void Reflect(ClassBuilder<Collider>& t);

    bool isTrigger = false;
    // How high a stair this box is: a body that meets one of its sides with its feet at most this far
    // below its top is lifted onto it rather than pushed back, the way a runner goes up the steps a
    // ramp is made of. 0: a wall.
    float climbHeight = 0;

    // The box this collider covers in the world right now.
    virtual Bounds bounds() const = 0;
    // The nearest body at or above this collider's object; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // Taking part in steps and queries: enabled, on an active object.
    bool participates() const { return isActiveAndEnabled(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    // Where the last physics step left this collider, for telling which face a new contact came through.
    Bounds previous_{};
    int64_t previousStep_ = -1;
    int boxIndex_ = -1;  // place in the physics world's box array, -1 while not taking part
};

}  // namespace vantrek
