#pragma once

#include <string>

namespace vantrek {

// The win bonus: three steps worth 1000 (3 wins), 5000 (10 wins) and 10000 (30 wins). A step reached
// while earlier ones are unpaid pays them as well.
struct RaceBonus {
    static constexpr int kMostWinsCounted = 100;

    int coins = 0;          // 0: nothing due
    int bonusWin = 0;       // the step reached afterwards
    std::string winsShown;  // the number the title names, "" when nothing is due

    // The bonus of a win that brought the counted wins to `totalWin`, with `bonusWin` steps paid before.
    static RaceBonus ForWin(int totalWin, int bonusWin);
};

}  // namespace vantrek
