#pragma once

#include <chrono>

namespace vantrek::relay {

// How long the relay waits for a connection before it drops it, so that sockets that never become
// players cannot use up its descriptors.
struct Deadlines {
    using Duration = std::chrono::milliseconds;
    // From a TCP connection to the WebSocket door to its upgrade; also the time a closing handshake has.
    Duration upgrade{5000};
    // From a connection on either door to its hello.
    Duration hello{5000};
    // A browser the relay has heard nothing from for this long is lost; it is pinged after half of it.
    // (ENet finds its silent peers by itself.)
    Duration silence{10000};
};

}  // namespace vantrek::relay
