/*
 * Gives CooldownReward the key texts, the claim record name and a live reference to
 * Modules::totalKey.
 */
#include "game/progression/CooldownKey.h"

#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CooldownKey);

CooldownReward::FreeReward CooldownKey::reward() const {
    return {"GetKey", "Key", AllLanguages::menuGetKeys, AllLanguages::menuNoteKeys, Modules::totalKey};
}

}  // namespace vantrek
