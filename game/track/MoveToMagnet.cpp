/*
 * Flies a coin to its magnet, counts it on arrival and puts it back where it came from. TakeOff
 * detaches the coin and switches its colliders off, FixedUpdate moves it, and EndFlight undoes
 * both before this component is destroyed. The coin object itself survives, reset and inactive.
 */
#include "game/track/MoveToMagnet.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/session/Modules.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MoveToMagnet);

void MoveToMagnet::Reflect(ClassBuilder<MoveToMagnet>& t) {
    t.Field("myMagnet", &MoveToMagnet::myMagnet)
        .Field("speedMove", &MoveToMagnet::speedMove)
        .Field("radiusEnd", &MoveToMagnet::radiusEnd)
        .Field("oldParent", &MoveToMagnet::oldParent);
}

void MoveToMagnet::TakeOff() {
    oldParent = gameObject().parent();
    gameObject().SetParent(nullptr, true);
    SetCollidersEnabled(false);
}

void MoveToMagnet::FixedUpdate() {
    if (ended_) return;
    GameObject* magnet = myMagnet.Get();
    // A flight cut short by a lost magnet or the end of the game restores the coin without
    // counting it.
    if (!magnet || Modules::statusGame == StatusGame::over) {
        EndFlight();
        return;
    }
    Vector3 at = transform().position();
    Vector3 to = magnet->transform.position() - at;
    float gap = to.magnitude();
    if (gap > radiusEnd) {
        // The step is capped at the remaining gap so the coin cannot overshoot. With speedMove and
        // radiusEnd both 0.1, a gap of 0.25 shrinks to 0.15, then 0.05, and the next call
        // collects.
        Vector3 step = to * (std::min(speedMove, gap) / gap);
        transform().SetPosition(at + step);
        transform().SetRotation(Quaternion::LookRotation(to));
        return;
    }
    Collect();
}

void MoveToMagnet::Collect() {
    if (auto* sky = HighItemsController::Current()) sky->PlayEffectEatCoins(transform().position());
    Modules::coinPlayer += 1;
    if (Modules::textCoinPlay) Modules::textCoinPlay->text = std::to_string(Modules::coinPlayer);
    EndFlight();
}

void MoveToMagnet::EndFlight() {
    // Set first, so that a further FixedUpdate before the component is gone cannot end the flight
    // or count the coin again.
    ended_ = true;
    GameObject& coin = gameObject();
    coin.SetParent(oldParent.Get(), true);
    SetCollidersEnabled(true);
    if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
    coin.SetActive(false);
    world().Destroy(this);
}

void MoveToMagnet::SetCollidersEnabled(bool enabled) {
    for (Collider* collider : gameObject().GetComponents<Collider>())
        collider->SetEnabled(enabled);
}

}  // namespace vantrek
