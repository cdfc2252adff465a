#include "engine/device/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace vantrek {

bool StartProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<std::string> owned = arguments;
    std::vector<char*> argv;
    for (std::string& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error("cannot start ", arguments[0], ": ", std::generic_category().message(error));
        return false;
    }
    // The program may live longer than the game cares to wait; someone still has to collect its exit.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace vantrek
