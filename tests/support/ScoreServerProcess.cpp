/*
 * Starts the score server with port 0 and learns the port it got from a file the server writes,
 * which also tells that it is up. The constructor returns only once that file exists; stopping the
 * server waits for the process and clears its id. Both logs are files in the given folder and can
 * be read after the server has ended.
 */
#include "tests/support/ScoreServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "tests/support/SimProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {

ScoreServerProcess::ScoreServerProcess(const std::filesystem::path& folder, std::string database,
                                       std::vector<std::string> arguments)
    : folder_(folder) {
    std::filesystem::path portFile = folder_ / "port";
    // A port file left by an earlier server in the same folder would end the wait at once with an
    // old port.
    std::filesystem::remove(portFile);
    std::vector<std::string> argv{VANTREK_SCORE_PATH, "--port", "0", "--port-file", portFile.string(), "--db",
                                  std::move(database)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_ = StartProgram(std::move(argv), folder_ / "access.log", folder_ / "error.log");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(portFile)) {
        int status = 0;
        // Notices a server that ended during startup, so the test fails at once with its error log
        // instead of waiting out the 30 seconds.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("vantrek-score did not start: " + ErrorLog());
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("vantrek-score did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    port_ = std::stoi(ReadBytes(portFile));
}

ScoreServerProcess::~ScoreServerProcess() {
    if (pid_ > 0) Kill();
}

int ScoreServerProcess::Terminate() {
    // Needs a running server: with an id of -1, kill() would signal every process it may.
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Once waited for, the id may be given to another process; -1 keeps the destructor from
    // signalling it.
    pid_ = -1;
    // A server that exits with 0 gives 0, while one ended by the signal itself gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ScoreServerProcess::Kill() {
    // This signal cannot be caught, so the server gets no chance to finish its work.
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

std::string ScoreServerProcess::AccessLog() const {
    return ReadBytes(folder_ / "access.log");
}

std::string ScoreServerProcess::ErrorLog() const {
    return ReadBytes(folder_ / "error.log");
}

}  // namespace vantrek::test
