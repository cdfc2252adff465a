#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/WorldBox.h"

namespace vantrek {

class Collider;
class GameObject;
class Rigidbody;
class World;

// The physics of one world. Each fixed step, for every body in the order bodies woke up:
//   1. boxes the game moved into a dynamic body since the last step push it out, through the face
//      they came in by (judged from where both were at the end of the last step);
//   2. a dynamic body that is awake gains gravity ("tuning"."gravity" in project.json) and its
//      forces, moves by its velocity, and is pushed out of every solid box it moved into, along the
//      axis it came in by (the axis of least penetration when that cannot be told); the part of its
//      velocity that goes into the face is cancelled;
//      in 1 and 2, a side of a box whose top is no higher above the body's feet than the box's
//      climbHeight is not a wall: the body is lifted onto its top (the steps of a ramp); a body
//      frozen along z is not moved along it (freezePositionZ): the box presses it instead;
//   3. the solid boxes it touches and the triggers it overlaps or met on the way are noted.
// Moves in 1 and 2 are swept, so that a box that passed wholly through the body between two steps
// pushes it out through the face it came against. Jumps are not: setting a body's transform, and the
// move of a collider switched off and on again since the last step.
// Then contacts begun, contacts ended and triggers entered are reported (ContactReporter); a
// contact pressed on a frozen axis is reported as begun again.
// Kinematic bodies only meet triggers. Two bodies meet each other's colliders as static ones, and each
// reports its own side.
class PhysicsWorld : public EngineSystem {
  public:
    explicit PhysicsWorld(World& world) : world_(world) {}
    // The world's physics, added the first time anything asks; colliders and bodies ask as they wake.
    static PhysicsWorld& Install(World& world);

    // "tuning"."gravity" of the world's project.json, (0, -9.81, 0) without one.
    Vector3 gravity();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void OnFixedStep(float dt) override;

    // The boxes of every collider that takes part, where the transforms put them now.
    const std::vector<WorldBox>& RefreshBoxes();

  private:
    // The face of the other box that a body box is pushed out through: across `axis`, on the side
    // `sign` (+1 when the body lies on the positive side).
    struct Face {
        int axis;
        float sign;
    };
    struct Resolved {
        size_t own, other;
        Face face;
        bool pressed;  // along an axis the body may not move on: a contact begun anew
    };

    void StepBody(Rigidbody& body, float dt);
    void ClaimBoxes(GameObject& object, Rigidbody& body);
    // Pushes the body out of every solid box it overlaps, through the face judged from where both
    // stood before its own move (afterOwnMove) or at the end of the last step.
    void ResolveOverlaps(Rigidbody& body, bool afterOwnMove);
    // Whether the body's box `n` and the other box come near each other in the move at all: most
    // boxes of the track lie far off its way.
    bool MayMeet(size_t n, const WorldBox& o, bool afterOwnMove) const;
    // The face the body's box `n` must leave the other box by, if they overlap or passed through each
    // other on the way; nothing when they never met.
    std::optional<Face> EntryFace(size_t n, size_t other, bool afterOwnMove) const;
    std::optional<Face> PassedThrough(size_t n, size_t other, bool afterOwnMove) const;
    // The face itself, or the top instead of a side when the other box is a stair low enough for the
    // body's box to be lifted onto (its climbHeight).
    Face ClimbOrPush(size_t own, size_t other, Face face) const;
    void MoveAndPushOut(Rigidbody& body, float dt);
    // False when the face lies across an axis the body is frozen on: it is pressed, not moved.
    bool PushOut(Rigidbody& body, size_t own, size_t other, Face face);
    bool Pressed(size_t own, size_t other) const;
    void MoveBody(Rigidbody& body, Vector3 delta);
    void NoteContacts(Rigidbody& body);
    void NoteTriggers(Rigidbody& body);
    ContactPoint ContactFor(size_t own, size_t other) const;
    void RememberBoxes();
    bool IsSolidOther(const WorldBox& box, const Rigidbody& body) const {
        return !box.trigger && box.body != &body;
    }

    World& world_;
    std::optional<Vector3> gravity_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<WorldBox> boxes_;
    std::vector<size_t> bodyBoxes_;     // the boxes of the body being stepped
    std::vector<WorldBox> bodyStart_;   // the same boxes where the step found them
    std::vector<WorldBox> bodyBefore_;  // the same boxes before it moved by its velocity
    std::vector<Resolved> resolved_;    // pairs pushed apart this step, with the axis of their face
    ContactReporter reporter_;
    int64_t step_ = 0;
};

}  // namespace vantrek
