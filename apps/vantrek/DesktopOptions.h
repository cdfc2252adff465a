#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrek {

// The desktop game's command line.
struct DesktopOptions {
    std::string contentDir;
    std::string scene;  // empty: the content's first scene
    int width = 480;
    int height = 800;
    bool fullscreen = false;
    std::string dataDir;                // empty: the desktop's data folder for the game
    std::string screenshotDir;          // set: tour the main screens, save a picture of each, and quit
    std::vector<std::string> settings;  // NAME=VALUE
    std::string record;                 // set: the session's input is recorded into this file
    std::string replay;                 // set: this recording is played in the window
    std::optional<uint32_t> seed;       // set: the dice of this seed; otherwise new ones each launch
    bool help = false;                  // --help: print the usage instead of playing

    // Throws std::invalid_argument with a message for the user.
    static DesktopOptions Parse(int argc, char** argv, const std::string& defaultContentDir);
    // The seed this launch plays: --seed, 1 for a screenshot tour (the same pictures every time), and
    // otherwise new dice from the system's entropy.
    uint32_t LaunchSeed() const;
    // Every option with its meaning.
    static std::string Usage();
};

}  // namespace vantrek
