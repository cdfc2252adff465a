/*
 * Enters a body in its world's physics on waking, removes it on destruction, and gathers forces
 * that the next step consumes.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Reflect(ClassBuilder<Rigidbody>& t) {
    t.Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("interpolate", &Rigidbody::interpolate)
        .Field("mass", &Rigidbody::mass)
        .Field("freezePositionZ", &Rigidbody::freezePositionZ)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("IsSleeping", &Rigidbody::IsSleeping);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A force of 10 on mass 2 adds 0.1 to the velocity over a 0.02 s step; velocityChange ignores
    // mass.
    if (mode == ForceMode::velocityChange)
        velocity += force;
    else
        pendingForce_ += force;
    // The step skips a sleeping body's move, so the push would otherwise wait unused.
    sleeping_ = false;
}

void Rigidbody::Awake() {
    PhysicsWorld::Install(world()).Register(*this);
}

void Rigidbody::OnDestroy() {
    // Looks the system up without installing one; the physics holds a raw pointer that must go
    // before the body does.
    if (auto* physics = world().GetSystem<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace vantrek
