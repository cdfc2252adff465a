#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/RealtimeClient.h"

namespace vantrek::test {

// A game client connecting to the relay's UDP port on 127.0.0.1.
std::unique_ptr<RealtimeClient> UdpPlayer(std::uint16_t port, const std::string& name,
                                          const std::string& version = "v1.0");

// Services `clients` until `done` holds; false after five seconds.
bool ServeUntil(const std::vector<RealtimeClient*>& clients, const std::function<bool()>& done);

}  // namespace vantrek::test
