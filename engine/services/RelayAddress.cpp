/*
 * Splits a relay address at a colon and throws on text that does not fit, so callers get a
 * nonempty host and a usable port.
 */
#include "engine/services/RelayAddress.h"

#include <charconv>
#include <stdexcept>

namespace vantrek {

RelayAddress RelayAddress::Parse(const std::string& text) {
    // The last colon divides, so "::1:5055" gives host "::1" and port 5055.
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw std::invalid_argument("relay address '" + text + "' is not host:port");
    int port = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, port);
    // The number must reach the end of the text: "80x" stops early and fails.
    if (error != std::errc() || end != last || first == last || port < 1 || port > 65535)
        throw std::invalid_argument("relay address '" + text + "' has no port between 1 and 65535");
    return {text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

}  // namespace vantrek
