#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace vantrek {

// One stored entry: the store keeps text and integers apart, so reading an integer as text (or the other
// way round) gives the caller's default, as the game expects of its preference store.
using PreferenceValue = std::variant<std::string, int>;

// "string" or "int": the names the simulator reports for an entry's type.
inline std::string_view PreferenceTypeName(const PreferenceValue& value) {
    return std::holds_alternative<int>(value) ? "int" : "string";
}

}  // namespace vantrek
