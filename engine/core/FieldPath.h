#pragma once

#include <string>

#include "engine/core/Json.h"

namespace vantrek {

class World;

// Reflected values by path, as the simulator and tools name them:
//   "Modules.totalCoin"                          a field of a state class
//   "/MainCamera#HeroController.statusHero"      a field of a component of a scene object
//   "...position.x", "...list[2]"                 a part of a value
// Enumerations read as integers, references as the object's path or null.
Json GetFieldPath(World& world, const std::string& path);
void SetFieldPath(World& world, const std::string& path, const Json& value);

}  // namespace vantrek
