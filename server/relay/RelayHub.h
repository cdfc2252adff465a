#pragma once

#include <unordered_map>

#include "server/relay/Relay.h"

namespace vantrek::relay {

// Lets several transports (UDP, WebSocket) serve one relay, so players of both meet in the same rooms:
// each peer number belongs to the transport that attached it, and the relay's packets go back through it.
class RelayHub : private RelayOutput {
  public:
    explicit RelayHub(RelayConfig config = {});

    // A new peer of `transport`, connected to the relay.
    PeerId Attach(RelayOutput& transport);
    // The peer is gone; the relay takes it out of its room.
    void Detach(PeerId peer);
    Relay& relay() { return relay_; }

  private:
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void Disconnect(PeerId peer) override;

    Relay relay_;
    std::unordered_map<PeerId, RelayOutput*> transports_;
    PeerId nextPeer_ = 1;
};

}  // namespace vantrek::relay
