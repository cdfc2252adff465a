#pragma once

#include <string>

#include "engine/core/Json.h"

namespace vantrek {

class World;

// Reflected values by path, as the simulator and tools name them:
//   "Modules.totalCoin"                          a field of a state class
//   "/MainCamera#HeroController.statusHero"      a field of a component of a scene object
//   "/Sounds#AudioSource[1].volume"              a field of the second component of one class
//   "...position.x", "...list[2]"                 a part of a value
// Enumerations read by name, references as the object's path (with the component when it is not
// the first of the field's class there) or null. Setting a part sets only that part: the other items
// of a list keep what they point at.
Json GetFieldPath(World& world, const std::string& path);
void SetFieldPath(World& world, const std::string& path, const Json& value);

}  // namespace vantrek
