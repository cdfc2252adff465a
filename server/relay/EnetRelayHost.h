#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/net/Enet.h"
#include "server/relay/Relay.h"

namespace vantrek::relay {

// Carries a relay over UDP with ENet: accepts peers on `address`:`port` (0 picks a free port) and feeds
// their connections and packets to the relay.
class EnetRelayHost : private RelayOutput {
  public:
    EnetRelayHost(const std::string& address, std::uint16_t port, RelayConfig config = {});
    ~EnetRelayHost() override;
    EnetRelayHost(const EnetRelayHost&) = delete;
    EnetRelayHost& operator=(const EnetRelayHost&) = delete;

    std::uint16_t Port() const;
    // Handles what arrives within `timeoutMs`, then sends what the relay queued.
    void Service(std::uint32_t timeoutMs);
    // Serves until `stop` is set.
    void Run(const std::atomic<bool>& stop);

    const Relay& relay() const { return relay_; }

  private:
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void Disconnect(PeerId peer) override;
    void Handle(const ENetEvent& event);

    net::EnetLibrary library_;
    ENetHost* host_ = nullptr;
    Relay relay_;
    std::unordered_map<PeerId, ENetPeer*> peers_;
    PeerId nextPeer_ = 1;
};

}  // namespace vantrek::relay
