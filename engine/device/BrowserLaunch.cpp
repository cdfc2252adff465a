#include "engine/device/BrowserLaunch.h"

#include <spawn.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace vantrek {

bool BrowserLaunch::Open(const std::string& program, const std::string& url) {
    // An argument vector and no shell: nothing in the address can become a command.
    std::string name = program;
    std::string argument = url;
    char* arguments[] = {name.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, name.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        Log::Error("Device: cannot start ", name, ": ", std::generic_category().message(error));
        return false;
    }
    // The browser may live longer than the game cares to wait; someone still has to collect its exit.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace vantrek
