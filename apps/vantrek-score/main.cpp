// vantrek-score: the game's score server (leaderboards, race counters, missions and challenges).
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "server/score/ScoreServer.h"

int main(int argc, char** argv) {
    using namespace vantrek::score;
    ScoreConfig config;
    std::string usage;
    try {
        // False asks for the usage text and counts as success; a bad setting comes as an exception
        // instead.
        if (!ReadScoreConfig(argc, argv, config, usage)) {
            std::fputs(usage.c_str(), stdout);
            return 0;
        }
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "vantrek-score: %s (see vantrek-score --help)\n", error.what());
        // Status 2 marks a refused configuration and 1 a failure while serving, so a caller can
        // tell them apart.
        return 2;
    }
    try {
        return RunScoreServer(config);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantrek-score: %s\n", error.what());
        return 1;
    }
}
