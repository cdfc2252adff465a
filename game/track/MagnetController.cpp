/*
 * Searches around itself for coins and gives those that qualify a MoveToMagnet component, which
 * then does the flying and the counting on its own. FixedUpdate limits how often this happens and
 * picks the target, Qualifies filters the finds and SetupCoins launches them. The magnet type
 * draws coins to its own object, the other types to the main character.
 */
#include "game/track/MagnetController.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/session/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/MoveToMagnet.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MagnetController);

void MagnetController::Reflect(ClassBuilder<MagnetController>& t) {
    t.Field("radiusMagnet", &MagnetController::radiusMagnet)
        .Field("speedMove", &MagnetController::speedMove)
        .Field("radiusEnd", &MagnetController::radiusEnd)
        .Field("typeMagnet", &MagnetController::typeMagnet)
        .Field("oldTime", &MagnetController::oldTime);
}

// Sneakers stand down while useMagnet is set, a hoverboard also while usePower is set; the magnet
// type does not stand down.
bool MagnetController::Silenced() const {
    switch (typeMagnet) {
        case TypeMagnet::sneaker:
            return Modules::useMagnet;
        case TypeMagnet::hoverboard:
            return Modules::useMagnet || Modules::usePower;
        default:
            return false;
    }
}

void MagnetController::FixedUpdate() {
    if (Time::time() - oldTime < 0.1f) return;
    oldTime = Time::time();
    if (Silenced()) return;
    GameObject* hero = Modules::mainCharacter.Get();
    GameObject* target = typeMagnet == TypeMagnet::magnet ? &gameObject() : hero;
    // Without a character the sneaker and hoverboard types have no target, but the magnet type
    // still works.
    if (!target) return;
    for (Collider* collider : Physics::OverlapSphere(transform().position(), radiusMagnet,
                                                     Layers::kEverything, QueryTriggers::collide)) {
        GameObject& coin = collider->gameObject();
        if (Qualifies(coin, hero)) SetupCoins(&coin, target);
    }
}

bool MagnetController::Qualifies(GameObject& coin, const GameObject* hero) const {
    auto* item = coin.GetComponent<ItemInformation>();
    // The MoveToMagnet test keeps a coin already in flight from being launched a second time.
    if (!item || item->typeItem != TypeItems::coin || coin.GetComponent<MoveToMagnet>()) return false;
    if (coin.childCount() == 0 || !coin.child(0)->activeInHierarchy()) return false;
    if (typeMagnet == TypeMagnet::magnet) return true;
    if (!hero) return false;
    Vector3 at = coin.transform.position();
    Vector3 heroAt = hero->transform.position();
    // The coin must be below and behind the character and within half a unit sideways: with the
    // hero at x 5, a coin at 5.4 passes and one at 5.6 does not.
    return std::fabs(at.x - heroAt.x) <= 0.5f && at.y < heroAt.y && at.z < heroAt.z;
}

void MagnetController::SetupCoins(GameObject* coinSet, GameObject* objectFollow) {
    if (!coinSet) return;
    auto* flight = coinSet->AddComponent<MoveToMagnet>();
    flight->speedMove = speedMove;
    flight->radiusEnd = radiusEnd;
    flight->myMagnet = objectFollow;
    flight->TakeOff();
}

}  // namespace vantrek
