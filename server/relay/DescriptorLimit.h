#pragma once

#include <cstdint>

namespace vantrek::relay {

// Lets the process open as many descriptors as its hard limit allows: every player of the relay holds
// one on the WebSocket door, and the soft limit a shell gives (often 1024) would cap the players far
// below what the machine can serve. Returns the limit now in force.
std::uint64_t RaiseDescriptorLimit();
// The limit in force now.
std::uint64_t DescriptorLimit();

}  // namespace vantrek::relay
