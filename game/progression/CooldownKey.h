#pragma once

#include "game/progression/CooldownReward.h"

namespace vantrek {

// The menu's free-keys box: claims kept as "GetKey", paid through Modules.RewardKeysSkis as "Key".
//
// JSON: {"type": "CooldownKey", "secondsCooldown": 15, ...} (fields as CooldownReward)
class CooldownKey : public CooldownReward {
    VANTREK_COMPONENT(CooldownKey)

  protected:
    FreeReward reward() const override;
};

}  // namespace vantrek
