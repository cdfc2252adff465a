/*
 * Works out which win steps are newly reached and adds up their coins.
 */
#include "game/multiplayer/RaceBonus.h"

namespace vantrek {

RaceBonus RaceBonus::ForWin(int totalWin, int bonusWin) {
    struct Step {
        int wins;
        int coins;  // the step's own worth
    };
    static constexpr Step kSteps[] = {{3, 1000}, {10, 5000}, {30, 10000}};
    int reached = 0;
    for (const Step& step : kSteps)
        if (totalWin >= step.wins) ++reached;
    if (reached <= bonusWin) return {0, bonusWin, ""};
    int coins = 0;
    // With 10 wins, two steps are reached: one paid before gives 5000, none paid gives 1000 + 5000
    // = 6000. A negative count is taken as none.
    for (int step = bonusWin < 0 ? 0 : bonusWin; step < reached; ++step)
        coins += kSteps[step].coins;
    return {coins, reached, std::to_string(kSteps[reached - 1].wins)};
}

}  // namespace vantrek
