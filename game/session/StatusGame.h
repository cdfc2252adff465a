#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// Where the session is: the menu, a run's start animation, the run itself, the crash, the flights.
// `pause` and `stop` are declared for the states some code tests, but no step enters them.
enum class StatusGame : int32_t {
    menu = 0,
    start = 1,
    play = 2,
    pause = 3,
    flyScene = 4,
    over = 5,
    bonusEffect = 6,
    stop = 7,
};

VANTREK_ENUM_NAMES(StatusGame, "menu", "start", "play", "pause", "flyScene", "over", "bonusEffect", "stop");

}  // namespace vantrek
