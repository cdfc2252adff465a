/*
 * Runs one sphere query and treats each object it finds as an obstacle part, a pickup or neither.
 * An obstacle is reset and switched off through its parent, a pickup through its own object, and
 * in both cases the reset comes before the switch-off.
 */
#include "game/hero/ClearTheWay.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ItemInformation.h"

namespace vantrek {

namespace {

bool IsMarker(TypeItems kind) {
    return kind == TypeItems::nextGate || kind == TypeItems::startTunner || kind == TypeItems::endTunner;
}

}  // namespace

void ClearTheWay(Vector3 centre, float radius) {
    for (Collider* c : Physics::OverlapSphere(centre, radius, Layers::kEverything, QueryTriggers::collide)) {
        GameObject& object = c->gameObject();
        if (const auto* info = object.GetComponent<BarrierInformation>();
            info && info->parentBarrier && !info->neverDestroy) {
            // An obstacle with several colliders inside the sphere comes up once per collider, so
            // its parent can be reset and switched off more than once in a sweep.
            GameObject* parent = info->parentBarrier.Get();
            if (auto* barrier = parent->GetComponent<BarrierController>()) barrier->ResetBarrier();
            parent->SetActive(false);
        }
        if (auto* item = object.GetComponent<ItemInformation>(); item && !IsMarker(item->typeItem)) {
            item->ResetItem();
            object.SetActive(false);
        }
    }
}

}  // namespace vantrek
