#pragma once

#include "engine/core/EnumNames.h"

namespace vantrek {

// The simple shapes every model of the game is built from; each fills a unit cube around its
// object's origin (the plane is the cube's middle slice, facing up).
VANTREK_ENUM(MeshShape, int, box, cylinder, sphere, wedge, plane);

}  // namespace vantrek
