#pragma once

#include <poll.h>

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
// their connections and packets to the hub's relay. Its sockets are bound with SO_REUSEPORT, so that
// several hosts, each served by a thread of its own, share one port: the kernel keeps each client's
// datagrams on one socket, so a peer belongs to one host for as long as it is connected.
class EnetRelayHost : private ThreadBoundOutput {
  public:
    // ENet walks every peer of its host each time it sends or reads, whichever peers the datagrams were
    // for: the peers are spread over `sockets` ENet hosts, one socket each, and a pass serves only the
    // sockets with something to read or send.
    static constexpr std::size_t kDefaultSockets = 8;

    EnetRelayHost(RelayHub& hub, const std::string& address, std::uint16_t port,
                  std::size_t sockets = kDefaultSockets);
    ~EnetRelayHost() override;
    EnetRelayHost(const EnetRelayHost&) = delete;
    EnetRelayHost& operator=(const EnetRelayHost&) = delete;

    std::uint16_t Port() const;
    // Waits at most `timeoutMs` for packets of its peers or for what the relay sent them from other
    // threads, handles all of it and sends the answers; call it in a loop, from one thread only.
    void Service(std::uint32_t timeoutMs);

  private:
    struct Socket {
        ENetHost* host = nullptr;
        bool queued = false;             // packets wait to be sent
        Relay::Clock::time_point due{};  // when ENet's own timers (resends, pings) want it served
    };

    bool OnOwnThread() const override;
    void Wake() override { wake_.Signal(); }
    void SendNow(PeerId peer, const net::Bytes& packet, net::Delivery delivery) override;
    void DisconnectNow(PeerId peer) override;
    Socket& SocketOf(const ENetPeer* peer);
    // Lets ENet send what `socket` has queued and read what has arrived, into `events_`.
    void Gather(Socket& socket, Relay::Clock::time_point now);
    void Handle(RelayHub::Locked& relay, const ENetEvent& event);
    void RefreshRoundTrips();

    net::EnetLibrary library_;
    std::vector<Socket> sockets_;
    RelayHub& hub_;
    WakeUp wake_;
    std::unordered_map<PeerId, ENetPeer*> peers_;
    std::vector<ENetEvent> events_;
    std::vector<pollfd> waits_;  // the sockets and the wake-up, polled together
    static constexpr auto kRoundTripRefresh = std::chrono::milliseconds(500);
    Relay::Clock::time_point nextRoundTrips_{};
};

}  // namespace vantrek::relay
