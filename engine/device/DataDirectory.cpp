/*
 * Derives the folder for kept data from the environment and makes throwaway folders. Default only
 * computes a path, so whoever writes there creates the folder first.
 */
#include "engine/device/DataDirectory.h"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vantrek {

std::filesystem::path DataDirectory::Default() {
    // The convention says a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty value counts as relative too, so it also falls through to HOME.
    if (dataHome && std::filesystem::path(dataHome).is_absolute())
        return std::filesystem::path(dataHome) / "vantrek";
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / ".local" / "share" / "vantrek";
}

std::filesystem::path DataDirectory::MakeTemporary() {
    // mkdtemp overwrites the six X in place, so the string must be writable and afterwards holds
    // the folder's real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrek-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
    return pattern;
}

}  // namespace vantrek
