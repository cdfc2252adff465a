#pragma once

#include <algorithm>
#include <cmath>

namespace vantrek::Mathf {

inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the game's rules expect.
inline int RoundToInt(double v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace vantrek::Mathf
