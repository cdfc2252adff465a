#pragma once

#include <optional>
#include <string>

#include "game/localisation/AllLanguages.h"

namespace vantrek {

// The shop's goods by the code a row carries: consumables bought one at a time (2 hoverboard, 3 chest box,
// 4 head start, 5 score booster) and power-up upgrades (0 jetpack, 1 super sneakers, 2 coin magnet,
// 3 score multiplier, 4 hoverbike, 5 hoverboard).
struct ShopItems {
    struct Consumable {
        int* stock;  // null for the chest box, which is opened at once
        const int* limit;
        void (*save)();
    };
    struct Upgrade {
        int* level;
        void (*save)();
        const LanguageTextList* caption;
    };

    static std::optional<Consumable> FindConsumable(int codeItem);
    static std::optional<Upgrade> FindUpgrade(int codeItem);
    // The note a consumable row shows while nothing is refused: "Total: 5", or the chest box's line.
    static std::string IdleNote(int codeItem);
    // The price on a price label; nothing when the label is not a plain decimal number.
    static std::optional<int> PriceOn(const std::string& label);
    // What the next level of an upgrade at `level` costs: 250 × 2^(level+1), at most `maxCost`.
    static float UpgradePrice(int level, float maxCost);
};

}  // namespace vantrek
