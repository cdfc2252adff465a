#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// The fall the character performs when an obstacle ends its run.
VANTREK_ENUM(TypeFalling, int32_t, front, back,
             backScene,  // backwards, with the camera shake of a heavy impact
             policeCatch);

}  // namespace vantrek
