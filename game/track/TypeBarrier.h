#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// How the character's collision logic judges a contact with an obstacle.
enum class TypeBarrier : int32_t {
    normal = 0,      // the contact geometry decides: landing on top, side hit or crash
    alwaysFall = 1,  // every contact is a crash, unless the obstacle is marked as a wall
    neverFall = 2,   // a contact near the character's lane counts as reaching the top
    slowSpeed = 3,   // a contact only slows the character down
};

VANTREK_ENUM_NAMES(TypeBarrier, "normal", "alwaysFall", "neverFall", "slowSpeed");

}  // namespace vantrek
