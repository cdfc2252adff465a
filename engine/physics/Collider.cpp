#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace vantrek {

VANTREK_REGISTER_ABSTRACT_COMPONENT(Collider);

void Collider::Reflect(ClassBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger).Field("climbHeight", &Collider::climbHeight);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* body = g->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

void Collider::Awake() {
    PhysicsWorld::Install(world()).Register(*this);
}

// Switched on again, it comes back as new: where it was before is no start of a move. The track
// recycles a segment by switching it off, putting it far ahead and switching it on.
void Collider::OnDisable() {
    previousStep_ = -1;
}

void Collider::OnDestroy() {
    if (auto* physics = world().GetSystem<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace vantrek
