#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// Where text sits in a label's rectangle, and where a layout group puts its children.
VANTREK_ENUM(TextAnchor, int, upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight,
             lowerLeft, lowerCenter, lowerRight);

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) / 2.0f;
}
// 0 top, 0.5 middle, 1 bottom.
inline float FractionFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) / 2.0f;
}

}  // namespace vantrek
