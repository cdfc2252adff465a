#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// What the character is doing, in one value: read by the chaser every physics step and by the crash
// logic. `idle`, `down`, `left` and `right` are never set by the character itself.
VANTREK_ENUM(StatusHero, int32_t, idle, run, jump, down, left, right, fall,
             fallA,  // crash, falling forwards or backwards
             fallB,  // crash, thrown back towards the screen; also the end of a race
             fallC,  // caught by the chaser
);

}  // namespace vantrek
