#pragma once

#include "game/progression/CooldownReward.h"

namespace vantrek {

// The menu's free-hoverboards box: claims kept as "GetSkis", paid through Modules.RewardKeysSkis as "Skis".
//
// JSON: {"type": "CooldownSkis", "secondsCooldown": 15, ...} (fields as CooldownReward)
class CooldownSkis : public CooldownReward {
    VANTREK_COMPONENT(CooldownSkis)

  protected:
    FreeReward reward() const override;
};

}  // namespace vantrek
