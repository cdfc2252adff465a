#pragma once

#include "server/score/ScoreConfig.h"

namespace vantrek::score {

// Runs the score server until SIGTERM or SIGINT, then lets the requests being served finish, writes the
// posts waiting for their transaction and returns 0. Throws when it cannot start.
int RunScoreServer(const ScoreConfig& config);

}  // namespace vantrek::score
