#include "RelayProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vantrek::test {

RelayProcess::RelayProcess(const std::vector<std::string>& arguments)
    : RelayProcess(RelayLaunch{arguments}) {}

RelayProcess::RelayProcess(const RelayLaunch& launch) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe for the relay");
    std::vector<std::string> words = {VANTREK_RELAY_PATH, "--port", "0"};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (!launch.log.empty()) {
            int log = open(launch.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (log < 0) _exit(126);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        if (launch.descriptors && setrlimit(RLIMIT_NOFILE, &*launch.descriptors) != 0) _exit(125);
        for (const auto& setting : launch.environment)
            putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    // The first line says where it listens, "vantrek-relay: listening on 127.0.0.1:PORT for ...", and the
    // second, with a WebSocket door, "vantrek-relay: WebSocket on 127.0.0.1:PORT".
    bool webSocket = std::find(words.begin(), words.end(), "--websocket-port") != words.end();
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    char second[256] = {};
    bool read = fgets(line, sizeof line, lines) != nullptr &&
                (!webSocket || fgets(second, sizeof second, lines) != nullptr);
    fclose(lines);
    unsigned port = 0;
    unsigned webSocketPort = 0;
    if (!read || std::sscanf(line, "vantrek-relay: listening on 127.0.0.1:%u", &port) != 1 ||
        (webSocket && std::sscanf(second, "vantrek-relay: WebSocket on 127.0.0.1:%u", &webSocketPort) != 1)) {
        Stop();
        throw std::runtime_error(std::string("the relay did not start: ") + line + second);
    }
    port_ = static_cast<std::uint16_t>(port);
    webSocketPort_ = static_cast<std::uint16_t>(webSocketPort);
}

RelayProcess::~RelayProcess() {
    Stop();
}

int RelayProcess::Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Makes a later Stop, such as the destructor's, return early and not signal a process id that
    // may have been reused.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vantrek::test
