#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace vantrek::test {

// Runs the real simulator binary on a list of command lines and returns one answer per line
// of its standard output, plus its exit status.
struct SimRun {
    std::vector<Json> answers;
    int exitStatus = -1;
    std::string standardError;
};

SimRun RunSimulator(const std::vector<std::string>& lines, const std::vector<std::string>& arguments = {});

}  // namespace vantrek::test
