#pragma once

#include <array>
#include <cstring>

namespace vantrek {

class GameObject;
struct UIParts;

// Every field value the layout reads from one object (rect fields, the transform's x, y and
// scale, layout element, group, fitter, canvas order and scale), to tell without laying out
// whether a layout must run again. Compared bit for bit, so that a NaN reads as unchanged.
struct LayoutInputs {
    std::array<float, 32> values{};

    static LayoutInputs Of(const GameObject& object, const UIParts& parts);
    bool operator==(const LayoutInputs& o) const {
        return std::memcmp(values.data(), o.values.data(), sizeof(values)) == 0;
    }
};

}  // namespace vantrek
