/*
 * Holds the arithmetic of rewards: rounding coins, capping a stock and turning a draw into a
 * reward kind, with no state of its own.
 */
#include "game/progression/Rewards.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace vantrek {

int Rewards::CoinPackage(int amount) {
    // Dividing by 100.0 keeps the fraction that the rounding needs: 250 becomes 2.5, then 2, then
    // 200.
    return Mathf::RoundToInt(std::max(amount, 100) / 100.0) * 100;
}

void Rewards::AddWithin(int& stock, int amount, int limit) {
    stock = std::min(stock + amount, limit);
}

int Rewards::MysteryBoxKind(int draw) {
    // Running totals of the percentages, each bound exclusive: 39 gives kind 0, 40 gives kind 1,
    // and 90 or more falls through to kind 4.
    constexpr int kUpperDraw[] = {40, 60, 75, 90};
    for (int kind = 0; kind < 4; ++kind) {
        if (draw < kUpperDraw[kind]) return kind;
    }
    return 4;
}

}  // namespace vantrek
