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
    // Handles what arrives within `timeoutMs`, then sends what the relay queued.
    void Service(std::uint32_t timeoutMs);

  private:
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void Disconnect(PeerId peer) override;
    void Handle(const ENetEvent& event);

    net::EnetLibrary library_;
    ENetHost* host_ = nullptr;
    RelayHub& hub_;
    std::unordered_map<PeerId, ENetPeer*> peers_;
};

}  // namespace vantrek::relay
