#pragma once

#include "engine/core/Vector.h"

namespace vantrek {

// Returns every obstacle and pickup within `radius` of `centre` to its pool and switches it off,
// except obstacles that are never removed and the gate and tunnel markers: the way ahead of a
// character that has just lost its hoverboard or continued is clear.
void ClearTheWay(Vector3 centre, float radius);

}  // namespace vantrek
