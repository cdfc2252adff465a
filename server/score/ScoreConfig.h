#pragma once

#include <chrono>
#include <string>

#include "server/score/HttpServer.h"
#include "server/score/ScoreService.h"

namespace vantrek::score {

// Everything the score server is told at start.
struct ScoreConfig {
    HttpSettings http;
    ServiceSettings service;
    std::string database;  // empty: scores.sqlite in the data directory
    std::string dataDir;   // empty: the game's data directory
    std::string portFile;  // where the bound port is written, for whoever started the server
    std::string accessLog = "-";
    int threads = 2;

    // The database address that will be opened.
    std::string DatabaseAddress() const;
};

// Reads the environment first (VANTREK_SCORE_ and the option's name in capitals, such as
// VANTREK_SCORE_PORT for --port), then the command line, which wins. False when --help was asked for:
// then `usage` holds the text. Throws std::invalid_argument naming the option or variable that is wrong.
bool ReadScoreConfig(int argc, char** argv, ScoreConfig& config, std::string& usage);

}  // namespace vantrek::score
