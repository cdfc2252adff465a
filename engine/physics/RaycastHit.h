#pragma once

#include "engine/core/Vector.h"

namespace vantrek {

class Collider;

// The nearest collider a ray met: where, how far along the ray, and the face it entered.
struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Collider* collider = nullptr;
};

}  // namespace vantrek
