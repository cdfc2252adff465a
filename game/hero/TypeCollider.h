#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// The side of the character that a contact touched.
VANTREK_ENUM(TypeCollider, int32_t,
             top,     // the initial value only
             bottom,  // under the feet: ground, a roof, the top of an obstacle
             right, left,
             front,   // head-on
             slower,  // an obstacle that only slows, whatever the side
);

}  // namespace vantrek
