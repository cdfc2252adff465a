#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// The side of the character that a contact touched.
enum class TypeCollider : int32_t {
    top = 0,     // the initial value only
    bottom = 1,  // under the feet: ground, a roof, the top of an obstacle
    right = 2,
    left = 3,
    front = 4,   // head-on
    slower = 5,  // an obstacle that only slows, whatever the side
};

VANTREK_ENUM_NAMES(TypeCollider, "top", "bottom", "right", "left", "front", "slower");

}  // namespace vantrek
