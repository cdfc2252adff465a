#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// What a magnet controller is mounted on, which decides the coins it takes.
enum class TypeMagnet : int32_t {
    magnet = 0,      // the magnet power-up: every revealed coin in range flies to it
    sneaker = 1,     // coins passed over in the character's lane, unless the magnet is on
    hoverboard = 2,  // the same, unless the magnet or the sneakers are on
};

VANTREK_ENUM_NAMES(TypeMagnet, "magnet", "sneaker", "hoverboard");

}  // namespace vantrek
