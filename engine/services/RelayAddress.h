#pragma once

#include <cstdint>
#include <string>

namespace vantrek {

// "host:port" as the settings write a relay's address.
struct RelayAddress {
    std::string host;
    std::uint16_t port = 0;

    // Throws std::invalid_argument naming what is wrong (no colon, no host, a port outside 1..65535).
    static RelayAddress Parse(const std::string& text);
};

}  // namespace vantrek
