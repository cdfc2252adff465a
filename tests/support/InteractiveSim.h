#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {

// The real simulator as a long-running process, asked one command at a time: for tests in which two
// games take turns (two players of a race). Its log goes to a file, shown when a command fails.
class InteractiveSim {
  public:
    explicit InteractiveSim(const std::vector<std::string>& arguments);
    ~InteractiveSim();
    InteractiveSim(const InteractiveSim&) = delete;
    InteractiveSim& operator=(const InteractiveSim&) = delete;

    // One command and its answer; an answer that is not ok fails the test with the log's tail.
    Json Command(const Json& command);
    Json Get(const std::string& path) { return Command({{"op", "get"}, {"path", path}})["value"]; }
    void Frames(int count) { Command({{"op", "frames"}, {"n", count}}); }
    std::string Log() const;

  private:
    TempDirectory folder_;
    pid_t pid_ = -1;
    FILE* toSim_ = nullptr;
    FILE* fromSim_ = nullptr;
};

}  // namespace vantrek::test
