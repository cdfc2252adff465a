#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// What a magnet controller is mounted on, which decides the coins it takes.
VANTREK_ENUM(TypeMagnet, int32_t,
             magnet,      // the magnet power-up: every revealed coin in range flies to it
             sneaker,     // coins passed over in the character's lane, unless the magnet is on
             hoverboard,  // the same, unless the magnet or the sneakers are on
);

}  // namespace vantrek
