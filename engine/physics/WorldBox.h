#pragma once

#include <cstdint>

#include "engine/core/Vector.h"

namespace vantrek {

class Collider;
class Rigidbody;

// One collider's box as a physics step or query sees it, kept in a flat array rebuilt from the
// transforms each time, so that colliders moved by the game are always seen where they are.
struct WorldBox {
    Vector3 min{}, max{};
    Vector3 previousMin{}, previousMax{};  // where the last step left it, when it took part
    bool hasPrevious = false;
    // How far the box has moved since the last step in a way that is swept: the game's moves of a
    // static box, and a body's own move in its step. Setting a body's transform is a jump, and so is
    // the move of a box that was switched off and on again.
    Vector3 motion{};
    // Larger along some axis than the last step left it (a collider resized by the game): what it
    // now reaches into has met it anew, even where the two touched all along.
    bool grew = false;
    bool trigger = false;
    float climbHeight = 0;  // the collider's: how high a side a body may be lifted over
    int layerBit = 1;
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;  // the dynamic or kinematic body it belongs to, if any

    Vector3 center() const { return (min + max) * 0.5f; }
    void Translate(Vector3 d) {
        min += d;
        max += d;
    }
};

// How far two boxes reach into each other along each axis: positive where they overlap,
// negative by the width of the gap where they are apart.
inline Vector3 AxisOverlap(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax) {
    Vector3 o;
    for (int k = 0; k < 3; ++k)
        o[k] = (aMax[k] < bMax[k] ? aMax[k] : bMax[k]) - (aMin[k] > bMin[k] ? aMin[k] : bMin[k]);
    return o;
}

inline bool AllAbove(Vector3 v, float limit) {
    return v.x > limit && v.y > limit && v.z > limit;
}

inline Vector3 ComponentMin(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
inline Vector3 ComponentMax(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

}  // namespace vantrek
