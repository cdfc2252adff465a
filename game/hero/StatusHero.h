#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// What the character is doing, in one value: read by the chaser every physics step and by the crash
// logic. `idle`, `down`, `left` and `right` are never set by the character itself.
enum class StatusHero : int32_t {
    idle = 0,
    run = 1,
    jump = 2,
    down = 3,
    left = 4,
    right = 5,
    fall = 6,
    fallA = 7,  // crash, falling forwards or backwards
    fallB = 8,  // crash, thrown back towards the screen; also the end of a race
    fallC = 9,  // caught by the chaser
};

VANTREK_ENUM_NAMES(StatusHero, "idle", "run", "jump", "down", "left", "right", "fall", "fallA", "fallB",
                   "fallC");

}  // namespace vantrek
