#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace vantrek {

// One step from a reflected value into a part of it: ".x" (a named part) or "[2]" (a list item).
struct ValueStep {
    bool isIndex = false;
    std::string name;
    size_t index = 0;
};
using ValuePath = std::span<const ValueStep>;

// ".position.x", "[2]", "[0].icon" as steps; throws ContentError on anything else.
std::vector<ValueStep> ParseValuePath(std::string_view text);
// "[2]" or ".x", for messages.
std::string ToString(const ValueStep& step);

// The part of a value, written as JSON, that the steps name. Vectors and colours are arrays whose
// parts are named like the record's fields (x y z w, r g b a). Throws ContentError when there is none.
Json& ValuePart(Json& value, ValuePath steps);

}  // namespace vantrek
