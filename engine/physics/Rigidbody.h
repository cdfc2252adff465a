#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector.h"

namespace vantrek {

class PhysicsWorld;

// force: spread over the next step (mass matters); velocityChange: added to the velocity at once.
VANTREK_ENUM(ForceMode, int, force, velocityChange);

// A body made of the colliders on its object and below. A dynamic body falls under gravity, keeps
// its velocity and is pushed out of solid colliders; a kinematic one moves only when its transform
// is set and touches nothing but triggers. Setting the transform of either is a teleport.
class Rigidbody : public Component {
    VANTREK_COMPONENT(Rigidbody)
    static void Reflect(ClassBuilder<Rigidbody>& t);

    bool isKinematic = false;
    bool useGravity = true;
    // Accepted for the renderer, which may smooth the body between steps; the step ignores it.
    bool interpolate = false;
    float mass = 1;
    // The physics never moves the body along z: a box pressing it that way passes through it, and
    // each step it presses is a contact begun anew, for the body's handlers to answer.
    bool freezePositionZ = false;
    Vector3 velocity{};
    Vector3 angularVelocity{};  // radians per second about each world axis

    void AddForce(Vector3 force, ForceMode mode = ForceMode::force);
    // A sleeping body neither falls nor moves by its velocity; it is still pushed out of boxes moved
    // into it, and its contacts and triggers still count.
    void Sleep() { sleeping_ = true; }
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    Vector3 pendingForce_{};
    bool sleeping_ = false;
};

}  // namespace vantrek
