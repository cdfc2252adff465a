#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "server/score/ScoreClient.h"

namespace vantrek::test {

using score::GamePost;
using score::HttpReply;
using score::ScoreClient;
using namespace score::paths;

// The real vantrek-score program on 127.0.0.1 at a free port, with its access log in a file. Stopped (and
// waited for) by its process id at the end if the test has not stopped it.
class ScoreServerProcess {
  public:
    // `database` is handed to --db; the other arguments follow.
    ScoreServerProcess(const std::filesystem::path& folder, std::string database,
                       std::vector<std::string> arguments = {});
    ~ScoreServerProcess();
    ScoreServerProcess(const ScoreServerProcess&) = delete;
    ScoreServerProcess& operator=(const ScoreServerProcess&) = delete;

    int port() const { return port_; }
    // SIGTERM; returns the exit status (-1 when it did not exit by itself).
    int Terminate();
    // SIGKILL, as a crash or a power cut would.
    void Kill();
    std::string AccessLog() const;
    std::string ErrorLog() const;

  private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace vantrek::test
