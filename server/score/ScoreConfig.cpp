/*
 * Fills a ScoreConfig from the environment and the command line through one table of options. Each
 * entry pairs a flag and its help text with a closure that checks a value and writes it into the
 * config. ReadScoreConfig runs the closures over the environment variables first and then hands
 * the same entries to CommandLine, so a setting given in both places is written twice and the
 * later value stays. A refused value surfaces as std::invalid_argument.
 */
#include "server/score/ScoreConfig.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/device/DataDirectory.h"

namespace vantrek::score {

namespace {

// Empty pieces are skipped and repeats merge, so "a,,b,a" gives a and b, while "" or "," names
// nothing and throws. Spaces stay part of a name.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (std::getline(in, word, ','))
        if (!word.empty()) words.insert(word);
    if (words.empty()) throw std::invalid_argument("expects names separated by commas");
    return words;
}

// Both "" and "/" mean no base. A slash at the end is refused because EndpointOf cuts the base off
// and compares the rest with names that begin with a slash: cutting "/games/" off "/games/health"
// would leave "health", which matches none.
std::string BasePath(const std::string& text) {
    if (text.empty() || text == "/") return "";
    if (text.front() != '/' || text.back() == '/')
        throw std::invalid_argument("expects a path such as /games, starting with / and not ending with one");
    return text;
}

// The environment variable that stands for an option: --rate-address -> VANTREK_SCORE_RATE_ADDRESS.
std::string VariableOf(const std::string& flag) {
    std::string name = "VANTREK_SCORE_";
    // substr(2) drops the two leading dashes, so a flag in Options has to start with them.
    for (char c : flag.substr(2))
        name += c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The closures keep references into c, so the config has to outlive the returned options and
// whatever they are moved into. A value replaces the one before it, lists included: --tables does
// not add to the default set.
std::vector<CommandLine::Option> Options(ScoreConfig& c) {
    auto number = [](double& target) {
        return [&target](const std::string& v) {
            double value = CommandLine::Number(v);
            // Zero is let through because a rate of 0 means no limit.
            if (value < 0) throw std::invalid_argument("expects a number of 0 or more, got '" + v + "'");
            target = value;
        };
    };
    auto text = [](std::string& target) { return [&target](const std::string& v) { target = v; }; };
    return {
        {"--address", "IP", "address to listen on (default 127.0.0.1; 0.0.0.0 serves other machines)",
         text(c.http.address)},
        {"--port", "N", "port to listen on (default 8470; 0 picks a free one)",
         [&](const std::string& v) {
             // 65535 is the largest port number, so the cast to 16 bits loses nothing.
             c.http.port = static_cast<unsigned short>(CommandLine::Whole(v, 0, 65535));
         }},
        {"--port-file", "FILE", "writes the port listened on into FILE once the server accepts",
         text(c.portFile)},
        {"--base", "PATH", "path put before every endpoint, such as /games (default none)",
         [&](const std::string& v) { c.service.basePath = BasePath(v); }},
        {"--db", "ADDRESS",
         "a SQLite file, or postgresql://user@host/name (default scores.sqlite in the data dir)",
         text(c.database)},
        {"--data-dir", "DIR", "where the default database lives (default the game's data directory)",
         text(c.dataDir)},
        {"--tables", "LIST", "score tables kept, separated by commas (default useVantrek)",
         [&](const std::string& v) { c.service.tables = Words(v); }},
        {"--threads", "N", "threads serving requests (default 2)",
         [&](const std::string& v) { c.threads = static_cast<int>(CommandLine::Whole(v, 1, 256)); }},
        // Posts used to wait this long for others; they now commit as soon as the disk is free. Still
        // taken, so that the command lines and environments of existing installs start as before.
        {"--commit-window-ms", "MS", "no longer used: posts commit as soon as the disk is free",
         [](const std::string& v) {
             CommandLine::Whole(v, 0, 1000);
             Log::Warning("score server: --commit-window-ms is no longer used; posts commit without a wait");
         }},
        {"--max-body", "BYTES", "largest request body accepted (default 8192)",
         [&](const std::string& v) {
             // 1 << 24 is 16777216 bytes, or 16 MiB.
             c.http.maxBody = static_cast<size_t>(CommandLine::Whole(v, 64, 1 << 24));
         }},
        {"--idle-timeout", "S", "seconds an idle keep-alive connection stays open (default 30)",
         [&](const std::string& v) {
             c.http.idleTimeout = std::chrono::seconds(CommandLine::Whole(v, 1, 3600));
         }},
        {"--rate-address", "N", "requests a second allowed per client address (default 200; 0 no limit)",
         number(c.service.addressRate)},
        {"--burst-address", "N", "requests one address may send at once (default 400)",
         number(c.service.addressBurst)},
        {"--rate-device", "N", "score posts a second allowed per device (default 2; 0 no limit)",
         number(c.service.deviceRate)},
        {"--burst-device", "N", "score posts one device may send at once (default 20)",
         number(c.service.deviceBurst)},
        {"--static", "DIR", "serves the browser build's files from DIR at / (default none)",
         text(c.service.staticRoot)},
        {"--static-max-age", "S", "seconds browsers may keep those files without asking again (default 0)",
         [&](const std::string& v) {
             // 31536000 seconds are 365 days.
             c.service.staticMaxAge = static_cast<int>(CommandLine::Whole(v, 0, 31536000));
         }},
        {"--cors-origins", "LIST",
         "origins whose pages may call the server, separated by commas, or * (default none)",
         [&](const std::string& v) { c.service.corsOrigins = Words(v); }},
        {"--access-log", "FILE", "where the access log goes: - for standard output (default), off, or a file",
         text(c.accessLog)},
    };
}

}  // namespace

// An explicit address is returned untouched, and the data directory then plays no part. Otherwise
// a dataDir of "/srv/score" gives "/srv/score/scores.sqlite".
std::string ScoreConfig::DatabaseAddress() const {
    if (!database.empty()) return database;
    std::filesystem::path dir = dataDir.empty() ? DataDirectory::Default() : std::filesystem::path(dataDir);
    return (dir / "scores.sqlite").string();
}

bool ReadScoreConfig(int argc, char** argv, ScoreConfig& config, std::string& usage) {
    std::vector<CommandLine::Option> options = Options(config);
    for (const CommandLine::Option& option : options) {
        std::string variable = VariableOf(option.flag);
        // A variable that is set but empty is applied too: an empty VANTREK_SCORE_DB leaves the
        // default database, an empty VANTREK_SCORE_TABLES throws.
        if (const char* value = std::getenv(variable.c_str())) {
            try {
                option.apply(value);
            } catch (const std::invalid_argument& e) {
                // The closures see only the value, so the variable's name is put in front here.
                throw std::invalid_argument(variable + " " + e.what());
            }
        }
    }
    // Has to follow the loop over the environment: options is moved from here, and Parse must
    // write last for the command line to win.
    CommandLine line(
        "vantrek-score [options]\n\nThe score server: leaderboards, race counters, missions and "
        "challenges over HTTP.\nEvery option can also be set as VANTREK_SCORE_<OPTION> "
        "(such as VANTREK_SCORE_PORT=8470); the command line wins.",
        std::move(options));
    usage = line.Usage();
    return line.Parse(argc, argv);
}

}  // namespace vantrek::score
