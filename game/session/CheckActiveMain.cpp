/*
 * Switches the track pool on and off with this component's own enable and disable events, doing
 * nothing when there is no pool.
 */
#include "game/session/CheckActiveMain.h"

#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CheckActiveMain);

void CheckActiveMain::OnEnable() {
    if (GameObject* pool = Modules::poolTerrains.Get()) pool->SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (GameObject* pool = Modules::poolTerrains.Get()) pool->SetActive(false);
}

}  // namespace vantrek
