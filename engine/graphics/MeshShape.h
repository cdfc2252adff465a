#pragma once

namespace vantrek {

// The simple shapes every model of the game is built from; each fills a unit cube around its
// object's origin (the plane is the cube's middle slice, facing up).
enum class MeshShape { box, cylinder, sphere, wedge, plane };

}  // namespace vantrek
