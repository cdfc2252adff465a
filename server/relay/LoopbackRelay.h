#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>

#include "engine/net/Transport.h"
#include "server/relay/Relay.h"

namespace vantrek::relay {

class LoopbackRelay;

// A client's link to an in-process relay. It can be slowed down and cut, as a phone's link can.
class LoopbackTransport : public net::ClientTransport {
  public:
    using Clock = std::chrono::steady_clock;

    explicit LoopbackTransport(LoopbackRelay& relay);
    ~LoopbackTransport() override;

    void Open() override;
    void Send(const net::Bytes& packet, net::Delivery delivery) override;
    void Close() override;
    std::vector<net::TransportEvent> Poll() override;

    // Time each packet takes one way, from now on.
    void SetLatency(std::chrono::milliseconds oneWay) { latency_ = oneWay; }
    // Cuts the link: the relay loses the player, and the client learns it at its next poll.
    void Drop();

  private:
    friend class LoopbackRelay;
    struct Pending {
        Clock::time_point due;
        net::TransportEvent event;
    };
    void Queue(std::deque<Pending>& queue, net::TransportEvent event);

    LoopbackRelay& relay_;
    PeerId peer_ = 0;
    bool open_ = false;
    std::chrono::milliseconds latency_{0};
    std::deque<Pending> toRelay_;
    std::deque<Pending> toClient_;
};

// A relay served in the same process, for tests and benchmarks: no sockets, and every delay is chosen.
class LoopbackRelay : private RelayOutput {
  public:
    explicit LoopbackRelay(RelayConfig config = {});
    ~LoopbackRelay() override;

    std::unique_ptr<LoopbackTransport> Link() { return std::make_unique<LoopbackTransport>(*this); }
    // Hands the relay every packet that has arrived by now, and lets it check its deadlines.
    void Pump();

    const Relay& relay() const { return relay_; }

  private:
    friend class LoopbackTransport;
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void Disconnect(PeerId peer) override;
    PeerId Attach(LoopbackTransport& link);
    void Detach(PeerId peer);

    Relay relay_;
    std::map<PeerId, LoopbackTransport*> links_;
    std::vector<PeerId> closing_;
    PeerId nextPeer_ = 1;
};

}  // namespace vantrek::relay
