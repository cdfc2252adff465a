/*
 * Draws one upgrade row: LoadDataNow finds the upgrade by its code, reads the level and writes the
 * next price and the bar. It only reads the level, so it has to run again after the level changes.
 */
#include "game/progression/UpgradesController.h"

#include <cmath>

#include "game/progression/ShopItems.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(UpgradesController);

void UpgradesController::Reflect(ClassBuilder<UpgradesController>& t) {
    t.Field("codeItem", &UpgradesController::codeItem)
        .Field("progressBox", &UpgradesController::progressBox)
        .Field("textCost", &UpgradesController::textCost)
        .Field("textNote", &UpgradesController::textNote)
        .Field("maxCost", &UpgradesController::maxCost)
        .Method("LoadDataNow", &UpgradesController::LoadDataNow);
}

void UpgradesController::LoadDataNow() {
    const auto upgrade = ShopItems::FindUpgrade(codeItem);
    // With an unknown code the price and the bar keep what they showed before.
    if (!upgrade) return;
    const int level = *upgrade->level;
    // Whole coins: the label shows the price with no decimal point.
    const auto price = static_cast<long long>(std::llround(ShopItems::UpgradePrice(level, maxCost)));
    if (Text* cost = textCost.Get()) cost->text = std::to_string(price);
    // The cast keeps the fraction: level 3 of 12 would fill 0.25 of the bar. A maximum of zero
    // gives a full bar instead of a division by zero.
    if (Image* bar = progressBox.Get())
        bar->fillAmount = Modules::maxLevelItem > 0 ? static_cast<float>(level) / Modules::maxLevelItem : 1;
}

}  // namespace vantrek
