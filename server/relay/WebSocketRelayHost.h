#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/relay/RelayHub.h"

namespace vantrek::relay {

// Carries the relay over WebSocket (Boost.Beast) for browsers, which cannot send UDP: one binary
// WebSocket message per packet of the same message table. The link is ordered and certain, so stream
// items that pile up behind a slow browser are dropped rather than queued.
class WebSocketRelayHost : private RelayOutput {
  public:
    WebSocketRelayHost(RelayHub& hub, const std::string& address, std::uint16_t port);
    ~WebSocketRelayHost() override;

    std::uint16_t Port() const;
    // Runs whatever network work is ready, without waiting.
    void Poll();

  private:
    struct Impl;
    class Session;
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void Disconnect(PeerId peer) override;

    std::unique_ptr<Impl> impl_;
};

}  // namespace vantrek::relay
