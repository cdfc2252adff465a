#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace vantrek::relay {

// A relay thread's life: runs `pass` again and again until `stop` is set. A pass that throws is logged,
// under the thread's name, and the loop goes on after a short pause, so that whatever one peer or packet
// sets off never ends the relay for everybody.
void ServeUntil(const std::atomic<bool>& stop, const std::string& thread, const std::function<void()>& pass);

}  // namespace vantrek::relay
