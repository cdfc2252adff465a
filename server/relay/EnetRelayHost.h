#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/Enet.h"
#include "server/relay/RelayHub.h"
#include "server/relay/ThreadBoundOutput.h"
#include "server/relay/WakeUp.h"

namespace vantrek::relay {

// Carries a relay over UDP with ENet: accepts peers on `address`:`port` (0 picks a free port) and feeds
// their connections and packets to the hub's relay. Its socket is bound with SO_REUSEPORT, so several
// hosts, each served by a thread of its own, can share one port: the kernel keeps each client's datagrams
// on one socket, so a peer belongs to one host for as long as it is connected.
class EnetRelayHost : private ThreadBoundOutput {
  public:
    EnetRelayHost(RelayHub& hub, const std::string& address, std::uint16_t port);
    ~EnetRelayHost() override;
    EnetRelayHost(const EnetRelayHost&) = delete;
    EnetRelayHost& operator=(const EnetRelayHost&) = delete;

    std::uint16_t Port() const;
    // Sends what the relay queued, waits at most `timeoutMs` for packets of its peers or for what the
    // relay sent them from other threads, and handles all of it; call it in a loop, from one thread only.
    void Service(std::uint32_t timeoutMs);

  private:
    bool OnOwnThread() const override;
    void Wake() override { wake_.Signal(); }
    void SendNow(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void DisconnectNow(PeerId peer) override;
    // Lets ENet send what is queued and read what has arrived, into `events_`.
    void Gather();
    void Handle(RelayHub::Locked& relay, const ENetEvent& event);
    void RefreshRoundTrips();

    net::EnetLibrary library_;
    ENetHost* host_ = nullptr;
    RelayHub& hub_;
    WakeUp wake_;
    std::unordered_map<PeerId, ENetPeer*> peers_;
    std::vector<ENetEvent> events_;
    static constexpr auto kRoundTripRefresh = std::chrono::milliseconds(500);
    Relay::Clock::time_point nextRoundTrips_{};
};

}  // namespace vantrek::relay
