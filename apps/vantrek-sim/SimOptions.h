#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrek {

// The simulator's command line.
struct SimOptions {
    std::string contentDir;
    std::string dataDir;  // empty: a fresh temporary folder, removed at the end
    unsigned seed = 1;
    bool seedGiven = false;  // --seed named it; a race bot without one draws its own
    double frameDt = 1.0 / 60.0;
    int screenWidth = 480;
    int screenHeight = 800;
    std::string language = "en";
    std::string deviceId;  // empty: "sim-device-0001", or for a race bot the one kept in its data folder
    std::optional<std::string> now;  // local date and time; unset: the real clock
    std::string script;              // empty: standard input
    bool render = false;
    std::string record;                 // a file the session's input is recorded into
    std::string replay;                 // a recording played before the commands are read
    bool autopilot = false;             // with race: the autopilot plays the bot's runs
    bool race = false;                  // runs as the race bot in real time instead of reading commands
    std::vector<std::string> settings;  // NAME=VALUE
    bool help = false;                  // --help: print the usage instead of running

    // Throws std::invalid_argument with a message for the user, and std::runtime_error naming the places
    // looked at when no --content is given and GameData finds no content folder.
    static SimOptions Parse(int argc, char** argv);
    // Every option with its meaning, then every op with its fields.
    static std::string Usage();
};

}  // namespace vantrek
