#include "game/progression/CooldownKey.h"

#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CooldownKey);

void CooldownKey::Reflect(ClassBuilder<CooldownKey>& t) {
    auto base = t.Base<CooldownReward>();
    CooldownReward::Reflect(base);
}

CooldownReward::FreeReward CooldownKey::reward() const {
    return {"GetKey", "Key", AllLanguages::menuGetKeys, AllLanguages::menuNoteKeys, Modules::totalKey};
}

}  // namespace vantrek
