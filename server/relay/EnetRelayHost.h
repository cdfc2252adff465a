#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/net/Enet.h"
#include "server/relay/RelayHub.h"

namespace vantrek::relay {

// Carries a relay over UDP with ENet: accepts peers on `address`:`port` (0 picks a free port) and feeds
// their connections and packets to the hub's relay.
class EnetRelayHost : private RelayOutput {
  public:
    EnetRelayHost(RelayHub& hub, const std::string& address, std::uint16_t port);
    ~EnetRelayHost() override;
    EnetRelayHost(const EnetRelayHost&) = delete;
    EnetRelayHost& operator=(const EnetRelayHost&) = delete;

    std::uint16_t Port() const;
    // Sends what the relay queued, then handles what arrives within `timeoutMs`; call it in a loop.
    void Service(std::uint32_t timeoutMs);

  private:
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void Disconnect(PeerId peer) override;
    void Handle(const ENetEvent& event);

    net::EnetLibrary library_;
    ENetHost* host_ = nullptr;
    RelayHub& hub_;
    std::unordered_map<PeerId, ENetPeer*> peers_;
    static constexpr auto kRoundTripRefresh = std::chrono::milliseconds(500);
    Relay::Clock::time_point nextRoundTrips_{};
};

}  // namespace vantrek::relay
