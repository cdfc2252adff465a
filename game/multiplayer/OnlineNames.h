#pragma once

#include <string>

namespace vantrek {

// What a player or room name may hold. The names are saved as protected values, whose alphabet has
// no space and few signs, and the room's name list is joined with ";": a name outside that alphabet
// would be replaced at the next launch, and one with ";" would split in two.
struct OnlineNames {
    static constexpr size_t kMostCharacters = 32;

    // Without the white space at both ends.
    static std::string Trim(const std::string& typed);
    // Not empty, at most kMostCharacters, only the stored alphabet's symbols and never ";".
    static bool IsValid(const std::string& name);
};

}  // namespace vantrek
