#pragma once

#include "engine/core/Vector.h"

namespace vantrek {

// Per-axis access and arithmetic on 2D vectors, for layout code that treats x and y alike
// (axis 0 is x, axis 1 is y).
inline float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
// Division that gives 0 on an axis of zero scale (a panel opening from scale 0).
inline Vector2 SafeDiv(Vector2 a, Vector2 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0};
}

}  // namespace vantrek
