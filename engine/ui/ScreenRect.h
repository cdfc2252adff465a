#pragma once

#include <algorithm>

#include "engine/core/Vector.h"

namespace vantrek {

// A rectangle on the screen in pixels, y growing upwards (the way pointer positions arrive).
struct ScreenRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Vector2 min() const { return {xMin, yMin}; }
    Vector2 max() const { return {xMax, yMax}; }
    Vector2 size() const { return {width(), height()}; }
    Vector2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    // Edges count as inside, so a press on the border of two buttons still lands somewhere.
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    ScreenRect Intersect(const ScreenRect& o) const {
        ScreenRect r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                     std::min(yMax, o.yMax)};
        r.xMax = std::max(r.xMax, r.xMin);
        r.yMax = std::max(r.yMax, r.yMin);
        return r;
    }
    constexpr bool operator==(const ScreenRect&) const = default;
};

}  // namespace vantrek
