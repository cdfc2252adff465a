/*
 * Turns the command line into a DesktopOptions. A single table binds each option to a small
 * function that writes into the struct being filled, and both parsing and the usage text come from
 * that table, so they list the same options. Defaults go in first and the arguments overwrite
 * them; the launch seed is worked out later from the parsed result.
 */
#include "apps/vantrek/DesktopOptions.h"

#include <limits>
#include <stdexcept>
#include <tuple>

#include "engine/core/CommandLine.h"
#include "engine/core/Random.h"

namespace vantrek {

namespace {

constexpr int kSmallestWindowSide = 64;
constexpr int kLargestWindowSide = 8192;

// The handlers keep a reference to `o`, so it must outlive the returned CommandLine.
CommandLine OptionsOf(DesktopOptions& o) {
    using Option = CommandLine::Option;
    return CommandLine(
        "vantrek [OPTION]...\nPlays the game in a window.",
        {
            Option{"--fullscreen", "", "fills the screen instead of a window",
                   [&o](const std::string&) { o.fullscreen = true; }},
            Option{"--size", "WxH", "window size in pixels, 64 to 8192 a side (default 480x800)",
                   [&o](const std::string& v) {
                       std::tie(o.width, o.height) =
                           CommandLine::Size(v, kSmallestWindowSide, kLargestWindowSide);
                   }},
            Option{"--scene", "NAME", "starts in this scene instead of the content's first",
                   [&o](const std::string& v) { o.scene = v; }},
            Option{"--content", "DIR", "the game's content folder (default: the build's own)",
                   [&o](const std::string& v) { o.contentDir = v; }},
            Option{"--data-dir", "DIR", "where saved data lives (default: $XDG_DATA_HOME/vantrek)",
                   [&o](const std::string& v) { o.dataDir = v; }},
            Option{"--set", "NAME=VALUE", "overrides a setting of settings.json; may be repeated",
                   [&o](const std::string& v) { o.settings.push_back(v); }},
            Option{"--seed", "N",
                   "plays the dice of this seed, 0 to 4294967295, as the log names it (default: new dice "
                   "from the system each launch; a screenshot tour uses 1)",
                   [&o](const std::string& v) {
                       // The upper bound is uint32_t's own maximum, so a number in range passes
                       // the narrowing cast unchanged.
                       o.seed = static_cast<uint32_t>(
                           CommandLine::Whole(v, 0, std::numeric_limits<uint32_t>::max()));
                   }},
            Option{"--record", "FILE",
                   "records the seed, the start time, the saved data and every input event with its frame "
                   "into FILE; the game then runs at a steady 60 frames a second",
                   [&o](const std::string& v) { o.record = v; }},
            Option{"--replay", "FILE",
                   "plays a recording (of either program) in the window, on its own saved data in a "
                   "temporary folder; the controls come back when it ends",
                   [&o](const std::string& v) { o.replay = v; }},
            Option{"--screenshots", "DIR", "tours the main screens, saves a picture of each in DIR and quits",
                   [&o](const std::string& v) { o.screenshotDir = v; }},
        });
}

}  // namespace

DesktopOptions DesktopOptions::Parse(int argc, char** argv, const std::string& defaultContentDir) {
    DesktopOptions options;
    options.contentDir = defaultContentDir;
    // A false result from the parser is taken as a request for help. The temporary CommandLine is
    // gone before `options` is returned, so no handler is left pointing at it.
    options.help = !OptionsOf(options).Parse(argc, argv);
    return options;
}

uint32_t DesktopOptions::LaunchSeed() const {
    // Tests presence, not value: `--seed 0` plays seed 0, and a given seed also wins over the
    // screenshot tour's 1.
    if (seed) return *seed;
    // Outside a tour this draws entropy on each call, so a caller needing the number twice must
    // keep it.
    return screenshotDir.empty() ? Random::EntropySeed() : 1;
}

std::string DesktopOptions::Usage() {
    // Exists only because the table needs a struct to bind to.
    DesktopOptions unused;
    return OptionsOf(unused).Usage();
}

}  // namespace vantrek
