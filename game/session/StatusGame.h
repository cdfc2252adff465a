#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// Where the session is: the menu, a run's start animation, the run itself, the crash, the flights.
// `pause` and `stop` are declared for the states some code tests, but no step enters them.
VANTREK_ENUM(StatusGame, int32_t, menu, start, play, pause, flyScene, over, bonusEffect, stop);

}  // namespace vantrek
