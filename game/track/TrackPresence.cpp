/*
 * Holds two independent rules for track objects: one answers from the session state and a distance
 * whether an object may appear, the other switches a replacement on and starts its own controller.
 */
#include "game/track/TrackPresence.h"

#include "game/session/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"

namespace vantrek::TrackPresence {

bool StateAllows(float nearZ) {
    bool beyondTakeOff = nearZ > Modules::rangeTakeOff;
    switch (Modules::statusGame) {
        case StatusGame::play:
            return true;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            return beyondTakeOff;
        // With useBonus set, distance no longer matters; without it the menu's rule applies.
        case StatusGame::bonusEffect:
            return Modules::useBonus || beyondTakeOff;
        default:
            return false;
    }
}

void BringOutSubstitute(GameObject* other) {
    if (!other) return;
    other->SetActive(true);
    if (auto* barrier = other->GetComponent<BarrierController>()) {
        barrier->CallStart();
    } else if (auto* item = other->GetComponent<ItemInformation>()) {
        item->CallStart();
    } else {
        // Only direct children are switched on and started; a null substitute never gets this far.
        for (GameObject* child : other->children()) {
            child->SetActive(true);
            if (auto* childItem = child->GetComponent<ItemInformation>()) childItem->CallStart();
        }
    }
}

}  // namespace vantrek::TrackPresence
