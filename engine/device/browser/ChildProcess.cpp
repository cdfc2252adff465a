#include "engine/device/ChildProcess.h"

#include "engine/core/Log.h"

namespace vantrek {

// A page cannot start programs on the phone; what would need one (a desktop notification) is left
// out, and the caller hears that nothing started.
bool StartProgram(const std::vector<std::string>& arguments) {
    Log::Debug("no program is started in the browser: ", arguments.empty() ? "" : arguments.front());
    return false;
}

}  // namespace vantrek
