/*
 * Both getters search with find, so reading an absent key adds no entry, and std::get_if turns a
 * type mismatch into the default value where std::get would throw.
 */
#include "game/persistence/MemoryPrefs.h"

namespace vantrek {

std::string MemoryPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : defaultValue;
}

int MemoryPrefs::GetInt(const std::string& key, int defaultValue) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    const auto* number = std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

}  // namespace vantrek
