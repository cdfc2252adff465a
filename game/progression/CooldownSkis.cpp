/*
 * Gives CooldownReward the hoverboard texts, the claim record name and a live reference to
 * Modules::totalSkis.
 */
#include "game/progression/CooldownSkis.h"

#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CooldownSkis);

CooldownReward::FreeReward CooldownSkis::reward() const {
    return {"GetSkis", "Skis", AllLanguages::menuGetHoverboard, AllLanguages::menuNoteHoverboard,
            Modules::totalSkis};
}

}  // namespace vantrek
