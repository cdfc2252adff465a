#pragma once

namespace vantrek {

// The rules every reward of the game follows.
struct Rewards {
    // What a coin reward of `amount` pays: at least 100, then to the nearest hundred, halves to the even
    // hundred (30 -> 100, 149 -> 100, 150 -> 200, 250 -> 200, 350 -> 400).
    static int CoinPackage(int amount);
    // Adds `amount` to `stock` and lowers it to `limit` when above; the rest is lost.
    static void AddWithin(int& stock, int amount, int limit);
    // The kind of a mystery box's reward for a draw from 0 to 99: 40 % coins, 20 % keys, 15 % hoverboards,
    // 15 % head starts, 10 % score boosters.
    static int MysteryBoxKind(int draw);
};

}  // namespace vantrek
