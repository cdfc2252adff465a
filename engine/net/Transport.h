#pragma once

#include <string>
#include <vector>

#include "engine/net/Messages.h"

namespace vantrek::net {

struct TransportEvent {
    enum class Kind { connected, received, disconnected };
    Kind kind = Kind::received;
    Bytes packet;        // received
    std::string reason;  // disconnected: why, for the log and the game
};

// A client's link to the relay, polled from the game's frame: nothing happens between calls.
class ClientTransport {
  public:
    virtual ~ClientTransport() = default;
    // Starts connecting; `connected` or `disconnected` follows from `Poll`.
    virtual void Open() = 0;
    virtual void Send(const Bytes& packet, Delivery delivery) = 0;
    // Closes the link at once; no event follows.
    virtual void Close() = 0;
    // Everything that happened since the last call, in order.
    virtual std::vector<TransportEvent> Poll() = 0;
};

}  // namespace vantrek::net
