#pragma once

namespace vantrek {

// A rectangle of pixels measured from the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vantrek
