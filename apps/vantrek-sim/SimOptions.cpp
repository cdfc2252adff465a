/*
 * Turns the command line into a SimOptions and prints the usage from the same table of options, so
 * one entry serves both parsing and help. Each entry carries a callback that checks its value and
 * writes it into the SimOptions the table was built around. Parse runs the callbacks first and
 * only then settles what depends on several options or on one being absent: the content folder,
 * --autopilot without --race, the seed and the device identifier. Because of that sequence, the
 * order of options on the command line does not matter to these rules. Values refused here are
 * reported by throwing std::invalid_argument.
 */
#include "SimOptions.h"

#include <limits>
#include <random>
#include <regex>
#include <stdexcept>
#include <tuple>

#include "SimOps.h"
#include "engine/core/CommandLine.h"
#include "engine/device/GameData.h"

namespace vantrek {

namespace {

// Limits each side on its own, so 8192x8192, or 67108864 pixels, is the largest screen accepted.
constexpr int kLargestScreenSide = 8192;

// The callbacks hold a reference to o, so the CommandLine returned must not be used after that
// SimOptions is gone.
CommandLine OptionsOf(SimOptions& o) {
    using Option = CommandLine::Option;
    return CommandLine(
        "vantrek-sim [OPTION]...\n"
        "Runs the game headless: reads one JSON command per line from standard input (or --script) and\n"
        "answers each with one JSON line on standard output; blank lines and lines starting with # are\n"
        "skipped, logs go to standard error.",
        {
            Option{"--content", "DIR",
                   "the game's content folder (default: the installed one, or the build's own)",
                   [&o](const std::string& v) { o.contentDir = v; }},
            Option{"--data-dir", "DIR",
                   "where saved data lives (default: a temporary folder, removed at the end)",
                   [&o](const std::string& v) { o.dataDir = v; }},
            Option{"--seed", "N",
                   "seed of the random generator, 0 to 4294967295 (default 1; a race bot draws one, and "
                   "logs it)",
                   [&o](const std::string& v) {
                       // The upper bound is the largest 32-bit value, 4294967295, so the cast to
                       // unsigned loses nothing.
                       o.seed = static_cast<unsigned>(
                           CommandLine::Whole(v, 0, std::numeric_limits<uint32_t>::max()));
                       // The value alone cannot show that the option was used: --seed 1 equals the
                       // default, and without this flag a race bot would replace it with a random
                       // seed.
                       o.seedGiven = true;
                   }},
            Option{"--frame-dt", "S", "game seconds per frame, above 0 and at most 1 (default 1/60)",
                   [&o](const std::string& v) {
                       o.frameDt = CommandLine::Number(v);
                       // Written as a negated range so that a NaN is refused as well: every
                       // comparison with it is false, which makes the negation true.
                       if (!(o.frameDt > 0 && o.frameDt <= 1))
                           throw std::invalid_argument("must be above 0 and at most 1, got '" + v + "'");
                   }},
            Option{"--screen", "WxH", "screen size in pixels (default 480x800)",
                   [&o](const std::string& v) {
                       // The pair is taken apart as width, then height: 480x800 sets screenWidth
                       // to 480 and screenHeight to 800.
                       std::tie(o.screenWidth, o.screenHeight) = CommandLine::Size(v, 1, kLargestScreenSide);
                   }},
            Option{"--lang", "CODE", "the device's language (default en)",
                   [&o](const std::string& v) { o.language = v; }},
            Option{"--device-id", "ID",
                   "the device's identifier (default sim-device-0001; a race bot keeps one of its own in "
                   "its data folder)",
                   [&o](const std::string& v) {
                       // An empty deviceId later stands for "not given", so an empty value from
                       // the user would be silently treated as if the option were missing.
                       if (v.empty()) throw std::invalid_argument("the identifier is empty");
                       o.deviceId = v;
                   }},
            Option{"--now", "YYYY-MM-DDTHH:MM:SS",
                   "a fixed device clock, moved only by the clock op (default: the real clock)",
                   [&o](const std::string& v) {
                       // The whole text has to match, not just a part of it, so a date alone or a
                       // time followed by a zone such as Z is refused.
                       if (!std::regex_match(v, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})")))
                           throw std::invalid_argument("expects YYYY-MM-DDTHH:MM:SS, got '" + v + "'");
                       o.now = v;
                   }},
            Option{"--script", "FILE", "reads the commands from FILE instead of standard input",
                   [&o](const std::string& v) { o.script = v; }},
            Option{"--render", "", "draws every frame, as the screenshot op needs",
                   [&o](const std::string&) { o.render = true; }},
            Option{"--record", "FILE",
                   "records the seed, the start time, the saved data, the scenes loaded and every input "
                   "event with its frame into FILE (values set or methods called by ops are not in it)",
                   [&o](const std::string& v) { o.record = v; }},
            Option{"--replay", "FILE",
                   "plays a recording (of either program) again exactly, on its saved data in a temporary "
                   "folder, then reads the commands",
                   [&o](const std::string& v) { o.replay = v; }},
            Option{"--autopilot", "", "with --race: the autopilot plays the bot's runs",
                   [&o](const std::string&) { o.autopilot = true; }},
            Option{
                "--race", "",
                "runs as a race bot in real time: searches online races at the relay of the settings, runs "
                "each race and searches again, until SIGINT or SIGTERM; reads no commands",
                [&o](const std::string&) { o.race = true; }},
            Option{"--set", "NAME=VALUE", "overrides a setting of settings.json; may be repeated",
                   [&o](const std::string& v) { o.settings.push_back(v); }},
        });
}

}  // namespace

SimOptions SimOptions::Parse(int argc, char** argv) {
    SimOptions o;
    // Parse returning false is taken as a request for help. The callbacks have written into o by
    // the time it returns, so the checks below see the final values.
    o.help = !OptionsOf(o).Parse(argc, argv);
    // Looks for the folder only when it is needed. The search throws if it finds none, and --help
    // has to work even then.
    if (!o.help && o.contentDir.empty()) o.contentDir = GameData::Folder("content").string();
    if (o.autopilot && !o.race)
        throw std::invalid_argument("--autopilot goes with --race (the autopilot op serves the commands)");
    // Bots started together must not draw the same names, nor post as one player.
    if (o.race && !o.seedGiven) o.seed = std::random_device{}();
    // The default is filled in here and not in the struct, because for a race bot the field must
    // stay empty: that is the sign to use the identifier kept in its data folder.
    if (o.deviceId.empty() && !o.race) o.deviceId = "sim-device-0001";
    return o;
}

// The table needs a SimOptions to refer to, but no callback runs here, so a throwaway one will do.
// The list of ops holds what has been registered by the time of the call, so this belongs after
// static initialisation.
std::string SimOptions::Usage() {
    SimOptions unused;
    return OptionsOf(unused).Usage() + "\n" + SimOps::Usage();
}

}  // namespace vantrek
