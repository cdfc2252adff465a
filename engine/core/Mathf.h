#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the game's rules expect. A value beyond
// the integer's range gives its nearest end (and NaN gives 0), never a wrapped number.
template <class Whole>
Whole RoundTo(double v) {
    // Both ends are powers of two, exact as doubles: -2^(n-1) and the maximum's successor 2^(n-1).
    constexpr double lowest = static_cast<double>(std::numeric_limits<Whole>::lowest());
    if (std::isnan(v)) return 0;
    const double rounded = std::nearbyint(v);
    if (rounded < lowest) return std::numeric_limits<Whole>::lowest();
    if (rounded >= -lowest) return std::numeric_limits<Whole>::max();
    return static_cast<Whole>(rounded);
}
inline int RoundToInt(double v) {
    return RoundTo<int>(v);
}
// Scores: a best score may pass 2^31, so it is carried as a 64-bit whole number.
inline int64_t RoundToInt64(double v) {
    return RoundTo<int64_t>(v);
}

// A critically damped spring towards `target` that settles in about `smoothTime` seconds, keeping
// its velocity in `speed` between calls; it never overshoots.
inline float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

}  // namespace vantrek::Mathf
