// The free reward a watched video pays from a cool-down box of the menu.
#include "game/session/Modules.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/progression/Rewards.h"

namespace vantrek {

namespace {

int DrawWithin(Vector2 range) {
    return Random::Range(Mathf::RoundToInt(range.x), Mathf::RoundToInt(range.y));
}

}  // namespace

void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        Rewards::AddWithin(totalSkis, DrawWithin(numberSkisBonus), maxHoverboard);
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        totalKey += DrawWithin(numberKeyBonus);
        SaveKey();
    }
}

}  // namespace vantrek
