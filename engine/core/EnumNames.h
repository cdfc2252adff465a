#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrek {

// Names of an enumeration's values, index = value. Enumerations without names accept integers.
template <class E>
struct EnumNames {
    static const std::vector<std::string>& names() {
        static const std::vector<std::string> none;
        return none;
    }
};

namespace detail {

constexpr bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// True when the list holds only enumerator names separated by commas: no "= value", so that each
// enumerator's value is its place in the list and its name is found by that place.
constexpr bool IsPlainEnumList(std::string_view list) {
    for (char c : list)
        if (!IsIdentifierChar(c) && c != ',' && c != ' ' && c != '\t' && c != '\n') return false;
    return true;
}

// The names of a plain list, "a, b,c," gives {"a", "b", "c"}.
inline std::vector<std::string> SplitEnumList(std::string_view list) {
    std::vector<std::string> names;
    std::string name;
    for (char c : list) {
        if (c == ',') {
            names.push_back(name);
            name.clear();
        } else if (IsIdentifierChar(c)) {
            name += c;
        }
    }
    if (!name.empty()) names.push_back(name);
    return names;
}

}  // namespace detail

// An enumeration and the names of its values from one list:
//     VANTREK_ENUM(TypeFalling, int32_t, front, back, backScene, policeCatch);
// declares `enum class TypeFalling : int32_t { front, back, backScene, policeCatch }` and gives the
// reflection the names "front", "back", "backScene", "policeCatch". Values count from 0 in list order;
// comments may stand between the enumerators.
#define VANTREK_ENUM(Enum, Underlying, ...)                                                              \
    enum class Enum : Underlying { __VA_ARGS__ };                                                        \
    static_assert(::vantrek::detail::IsPlainEnumList(#__VA_ARGS__),                                      \
                  #Enum ": list the enumerators without values, each is its place in the list");         \
    template <>                                                                                          \
    struct EnumNames<Enum> {                                                                             \
        static const std::vector<std::string>& names() {                                                 \
            static const std::vector<std::string> list = ::vantrek::detail::SplitEnumList(#__VA_ARGS__); \
            return list;                                                                                 \
        }                                                                                                \
    }

}  // namespace vantrek
