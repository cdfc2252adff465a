#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// The fall the character performs when an obstacle ends its run.
enum class TypeFalling : int32_t {
    front = 0,
    back = 1,
    backScene = 2,  // backwards, with the camera shake of a heavy impact
    policeCatch = 3,
};

VANTREK_ENUM_NAMES(TypeFalling, "front", "back", "backScene", "policeCatch");

}  // namespace vantrek
