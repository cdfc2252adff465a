#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/relay/Deadlines.h"
#include "server/relay/RelayHub.h"
#include "server/relay/ThreadBoundOutput.h"

namespace vantrek::relay {

// Carries the relay over WebSocket (Boost.Beast) for browsers, which cannot send UDP: one binary
// WebSocket message per packet of the same message table. The link is ordered and certain, so stream
// items that pile up behind a slow browser are dropped rather than queued. One thread serves it. A socket
// that does not upgrade within `deadlines.upgrade` is closed, and a browser silent for `deadlines.silence`
// is lost, as a player whose link broke. It holds about `mostConnections` at once (0: as many as the
// descriptor limit leaves, less some for the rest of the process); more wait to be accepted.
class WebSocketRelayHost : private ThreadBoundOutput {
  public:
    WebSocketRelayHost(RelayHub& hub, const std::string& address, std::uint16_t port,
                       const Deadlines& deadlines = {}, std::size_t mostConnections = 0);
    ~WebSocketRelayHost() override;

    std::uint16_t Port() const;
    // Runs the network work that comes within `timeoutMs`; call it in a loop, from one thread only.
    void Service(std::uint32_t timeoutMs);

  private:
    struct Impl;
    class Session;
    bool OnOwnThread() const override;
    void Wake() override;
    void SendNow(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void DisconnectNow(PeerId peer) override;

    std::unique_ptr<Impl> impl_;
};

}  // namespace vantrek::relay
