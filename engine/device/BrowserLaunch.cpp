/*
 * Starts the program with the address as its single argument and does not wait for it.
 */
#include "engine/device/BrowserLaunch.h"

#include "engine/device/ChildProcess.h"

namespace vantrek {

bool BrowserLaunch::Open(const std::string& program, const std::string& url) {
    return StartProgram({program, url});
}

}  // namespace vantrek
