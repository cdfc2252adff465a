#pragma once

#include <mutex>
#include <unordered_map>

#include "server/relay/Relay.h"

namespace vantrek::relay {

// Lets several transports (UDP, WebSocket), each on threads of their own, serve one relay, so players of
// all of them meet in the same rooms: each peer number belongs to the transport that attached it, and the
// relay's packets go back through it. The rooms sit behind one lock, which a thread holds for a whole
// batch of its peers' events; the relay's work per packet is small beside the sockets'.
class RelayHub : private RelayOutput {
  public:
    explicit RelayHub(RelayConfig config = {});

    // The relay, held by the calling thread for as long as this lives.
    class Locked {
      public:
        explicit Locked(RelayHub& hub) : hub_(hub), lock_(hub.mutex_) {}

        // A new peer of `transport`, connected to the relay.
        PeerId Attach(RelayOutput& transport);
        // The peer is gone; the relay takes it out of its room.
        void Detach(PeerId peer);
        Relay& relay() { return hub_.relay_; }

      private:
        RelayHub& hub_;
        std::lock_guard<std::mutex> lock_;
    };
    Locked Lock() { return Locked(*this); }

  private:
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void Disconnect(PeerId peer) override;

    std::mutex mutex_;
    Relay relay_;
    std::unordered_map<PeerId, RelayOutput*> transports_;
    PeerId nextPeer_ = 1;
};

}  // namespace vantrek::relay
