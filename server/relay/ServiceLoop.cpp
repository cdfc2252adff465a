#include "server/relay/ServiceLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "server/relay/RepeatedFailureLog.h"

namespace vantrek::relay {
namespace {
// A pass that fails at once every time would otherwise spin a core.
constexpr auto kPauseAfterFailure = std::chrono::milliseconds(10);
}  // namespace

void ServeUntil(const std::atomic<bool>& stop, const std::string& thread, const std::function<void()>& pass) {
    RepeatedFailureLog failures("relay: " + thread + " failed and goes on");
    while (!stop.load()) {
        try {
            pass();
        } catch (...) {
            failures.Failed(DescribeCurrentException());
            std::this_thread::sleep_for(kPauseAfterFailure);
        }
    }
}

}  // namespace vantrek::relay
