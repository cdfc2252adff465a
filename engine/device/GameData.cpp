/*
 * Finds a data folder by name: Candidates lists the possible places in order and Folder returns
 * the first that is a directory. The environment variable overrides everything else. Otherwise the
 * running program's own location decides between the build's folder table and the installed
 * layout.
 */
#include "engine/device/GameData.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace vantrek {

namespace {

namespace fs = std::filesystem;

struct BuildTreeFolder {
    std::string_view name;
    std::string_view path;
};

// Written by the build (cmake/GameData.cmake): kBuildTree, kBinToData, kConfiguredData, kBuildTreeFolders.
#include "GameDataPaths.inc"

// Compares whole path components, not text: from "/b", "/b/bin/game" is "bin/game" and counts as
// inside, while "/b2/game" is "../b2/game" and does not.
bool Holds(const fs::path& folder, const fs::path& inner) {
    const fs::path relative = inner.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// The running program, symbolic links followed; empty where the system does not tell (the browser).
fs::path ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

}  // namespace

std::vector<fs::path> GameData::Candidates(const std::string& name) {
    // A variable that is set but empty counts as unset.
    if (const char* configured = std::getenv("VANTREK_DATA_DIR"); configured && *configured)
        return {fs::path(configured) / name};
    std::vector<fs::path> places;
    const fs::path exe = ExecutablePath();
    std::error_code ec;
    // The program's path has its links resolved, so the build tree's must be too, or the two would
    // not match.
    if (!exe.empty() && Holds(fs::weakly_canonical(kBuildTree, ec), exe)) {
        // A name absent from the table leaves the list empty, which Folder reports as "no place".
        for (const BuildTreeFolder& folder : kBuildTreeFolders)
            if (folder.name == name) places.emplace_back(folder.path);
        return places;
    }
    if (!exe.empty()) places.push_back((exe.parent_path() / kBinToData / name).lexically_normal());
    places.push_back(fs::path(kConfiguredData) / name);
    return places;
}

fs::path GameData::Folder(const std::string& name) {
    const std::vector<fs::path> places = Candidates(name);
    std::string looked;
    for (const fs::path& place : places) {
        std::error_code ec;
        // The error code keeps an unreadable place from throwing, so the search moves on to the
        // next.
        if (fs::is_directory(place, ec)) return place;
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    throw std::runtime_error("the game's " + name + " folder is missing: looked in " +
                             (looked.empty() ? "no place" : looked) +
                             " (VANTREK_DATA_DIR may name the folder that holds it)");
}

}  // namespace vantrek
