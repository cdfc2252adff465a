/*
 * Maps the codes on shop rows to the values in Modules behind them. An entry holds pointers to the
 * live counter and to its save function, so a caller changes the real total and must then call
 * save itself. Codes 2 to 5 exist in both tables with different meanings, so the caller has to
 * know which kind of row it serves. An unknown code gives an empty result.
 */
#include "game/progression/ShopItems.h"

#include <charconv>
#include <cmath>

#include "game/localisation/LanguageLabel.h"
#include "game/session/Modules.h"

namespace vantrek {

std::optional<ShopItems::Consumable> ShopItems::FindConsumable(int codeItem) {
    switch (codeItem) {
        case 2:
            return Consumable{&Modules::totalSkis, &Modules::maxHoverboard, &Modules::SaveSkis};
        case 3:
            // A known item without a stock, which differs from an unknown code: the result is
            // present but its pointers are null, so test `stock` before using them, as IdleNote
            // does.
            return Consumable{nullptr, nullptr, nullptr};
        case 4:
            return Consumable{&Modules::totalHeadStart, &Modules::maxHeadstart, &Modules::SaveHeadStart};
        case 5:
            return Consumable{&Modules::totalScoreBooster, &Modules::maxScorebooster,
                              &Modules::SaveScoreBooster};
        default:
            return std::nullopt;
    }
}

std::optional<ShopItems::Upgrade> ShopItems::FindUpgrade(int codeItem) {
    switch (codeItem) {
        case 0:
            return Upgrade{&Modules::levelUpgradeRocket, &Modules::SaveLevelRocket,
                           &AllLanguages::shopJetpack};
        case 1:
            return Upgrade{&Modules::levelUpgradePower, &Modules::SaveLevelPower, &AllLanguages::shopSneaker};
        case 2:
            return Upgrade{&Modules::levelUpgradeMagnet, &Modules::SaveLevelMagnet,
                           &AllLanguages::shopCoinMagnet};
        case 3:
            return Upgrade{&Modules::levelUpgradeXPoint, &Modules::SaveLevelXPoint,
                           &AllLanguages::shop2xMultiplier};
        case 4:
            return Upgrade{&Modules::levelUpgradeCable, &Modules::SaveLevelCable,
                           &AllLanguages::shopHoverbike};
        case 5:
            return Upgrade{&Modules::levelUpgradeSkis, &Modules::SaveLevelSkis,
                           &AllLanguages::shopHoverboard};
        default:
            return std::nullopt;
    }
}

std::string ShopItems::IdleNote(int codeItem) {
    const auto item = FindConsumable(codeItem);
    if (!item) return "";
    if (!item->stock) return LanguageLabel::Current(AllLanguages::shopUseRight);
    return LanguageLabel::Current(AllLanguages::shopTotal) + " " + std::to_string(*item->stock);
}

std::optional<int> ShopItems::PriceOn(const std::string& label) {
    int price = 0;
    const char* end = label.data() + label.size();
    auto [stop, error] = std::from_chars(label.data(), end, price);
    // The whole label has to be digits. "1,000" stops at the comma and is refused, a number too
    // large for int reports an error, and a minus, which from_chars would accept, is caught by the
    // sign check.
    if (label.empty() || label[0] == '-' || label[0] == '+' || error != std::errc{} || stop != end)
        return std::nullopt;
    return price;
}

float ShopItems::UpgradePrice(int level, float maxCost) {
    // Worked in float, so a high level cannot overflow an integer before the cap applies. Level 3
    // gives 250 × 2^4 = 4000; level 10 gives 512000, which a `maxCost` of 256000 cuts back.
    const float price = 250.0f * std::exp2(static_cast<float>(level + 1));
    return price > maxCost ? maxCost : price;
}

}  // namespace vantrek
