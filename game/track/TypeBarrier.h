#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// How the character's collision logic judges a contact with an obstacle.
VANTREK_ENUM(TypeBarrier, int32_t,
             normal,      // the contact geometry decides: landing on top, side hit or crash
             alwaysFall,  // every contact is a crash, unless the obstacle is marked as a wall
             neverFall,   // a contact near the character's lane counts as reaching the top
             slowSpeed,   // a contact only slows the character down
);

}  // namespace vantrek
