/*
 * Cleans and checks typed names, so that they survive both saving and the ";"-joined list of a
 * room.
 */
#include "game/multiplayer/OnlineNames.h"

#include <algorithm>

#include "game/persistence/SaveLoadData.h"

namespace vantrek {

std::string OnlineNames::Trim(const std::string& typed) {
    constexpr const char* kWhite = " \t\r\n\f\v";
    const size_t first = typed.find_first_not_of(kWhite);
    if (first == std::string::npos) return "";
    // " Bo " has its first sign at 1 and its last at 2, so two characters are kept.
    return typed.substr(first, typed.find_last_not_of(kWhite) - first + 1);
}

bool OnlineNames::IsValid(const std::string& name) {
    if (name.empty() || name.size() > kMostCharacters) return false;
    const auto& alphabet = SaveLoadData::banKyTu;
    return std::all_of(name.begin(), name.end(), [&](char c) {
        // The alphabet holds strings, so each character is compared as a string of one; ";" is
        // refused even if listed there.
        return c != ';' && std::find(alphabet.begin(), alphabet.end(), std::string(1, c)) != alphabet.end();
    });
}

}  // namespace vantrek
