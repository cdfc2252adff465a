/*
 * Runs the simulator as a child process joined by two pipes and talks to it in lines of JSON.
 * Command() writes one line and blocks until the answer line comes, so commands and answers stay
 * paired. The child's error output is appended to a log in the temporary folder, which failure
 * messages quote.
 */
#include "tests/support/InteractiveSim.h"

#include "tests/support/SimProcess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantrek::test {

InteractiveSim::InteractiveSim(const std::vector<std::string>& arguments) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes for the simulator");
    const std::string log = (folder_.path() / "sim.log").string();
    pid_ = fork();
    if (pid_ == 0) {
        // The kernel kills the simulator when its parent dies, so a crashed test leaves none
        // behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        std::freopen(log.c_str(), "a", stderr);
        close(in[1]);
        close(out[0]);
        std::vector<std::string> command{VANTREK_SIM_PATH};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ExecCommand(std::move(command));
    }
    // The parent drops the child's ends. If it kept the writing end of `out`, reading would never
    // meet the end of the stream after the simulator exits.
    close(in[0]);
    close(out[1]);
    toSim_ = fdopen(in[1], "w");
    fromSim_ = fdopen(out[0], "r");
}

InteractiveSim::~InteractiveSim() {
    if (toSim_) {
        std::fputs("{\"op\":\"quit\"}\n", toSim_);
        // Closing sends the buffered quit command.
        std::fclose(toSim_);
    }
    if (fromSim_) std::fclose(fromSim_);
    if (pid_ > 0) {
        // A simulator that does not end by itself within a few seconds is stopped.
        for (int tries = 0; tries < 50; ++tries) {
            // WNOHANG returns at once, so 50 tries with pauses of 100 ms give about five seconds.
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            usleep(100 * 1000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

Json InteractiveSim::Command(const Json& command) {
    std::fputs((command.dump() + "\n").c_str(), toSim_);
    // Without the flush the command could stay in the buffer while both sides wait for each other.
    std::fflush(toSim_);
    std::string line;
    for (int c = std::fgetc(fromSim_); c != EOF && c != '\n'; c = std::fgetc(fromSim_))
        line.push_back(static_cast<char>(c));
    // Nothing before the end of the stream, or an empty line, counts as the simulator having
    // ended. The empty object lets the test go on after the failure.
    if (line.empty()) {
        ADD_FAILURE() << "the simulator ended at " << command.dump() << "\n" << Log();
        return Json::object();
    }
    Json answer = Json::parse(line);
    // An answer without "ok" counts as failed, but is still returned.
    if (!answer.value("ok", false)) ADD_FAILURE() << command.dump() << " -> " << line << "\n" << Log();
    return answer;
}

std::string InteractiveSim::Log() const {
    std::ifstream in(folder_.path() / "sim.log");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // Of a log of 10000 bytes, the part from byte 6000 on is returned.
    return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
}

}  // namespace vantrek::test
