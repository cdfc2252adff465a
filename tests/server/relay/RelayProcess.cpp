/*
 * Starts the relay program as a child process and learns its port from the first line it prints.
 * The constructor blocks on a pipe from the child's output until that line or its end arrives, so
 * a constructed object has a port to connect to. Stop ends the child and collects its status.
 */
#include "RelayProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace vantrek::test {

RelayProcess::RelayProcess(const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe for the relay");
    // Port 0 lets the system choose a free port.
    std::vector<std::string> words = {VANTREK_RELAY_PATH, "--port", "0"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit leaves the parent's copied stdio buffers and exit
        // handlers alone.
        _exit(127);
    }
    // With the parent's write end left open, fgets would wait forever for a child that died
    // without printing.
    close(out[1]);
    // The first line says where it listens: "vantrek-relay: listening on 127.0.0.1:PORT for ...".
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    bool read = fgets(line, sizeof line, lines) != nullptr;
    fclose(lines);
    unsigned port = 0;
    if (!read || std::sscanf(line, "vantrek-relay: listening on 127.0.0.1:%u", &port) != 1) {
        // A constructor that throws gets no destructor call, so the child is ended here.
        Stop();
        throw std::runtime_error(std::string("the relay did not start: ") + line);
    }
    port_ = static_cast<std::uint16_t>(port);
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
