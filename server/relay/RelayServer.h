#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/relay/EnetRelayHost.h"
#include "server/relay/RelayHub.h"
#include "server/relay/WebSocketRelayHost.h"

namespace vantrek::relay {

// The relay program: one relay served over UDP from `udpThreads` threads, each with an ENet host of its
// own on the one port, and, when a WebSocket port is given, over WebSocket from one more thread.
class RelayServer {
  public:
    static constexpr unsigned kDefaultUdpThreads = 2;

    RelayServer(const std::string& address, std::uint16_t udpPort, std::optional<std::uint16_t> webSocketPort,
                RelayConfig config = {}, unsigned udpThreads = kDefaultUdpThreads);

    std::uint16_t UdpPort() const { return udp_.front()->Port(); }
    std::optional<std::uint16_t> WebSocketPort() const;
    // Serves until `stop` is set, from threads named "relay-udp-N" and "relay-websocket", and one more,
    // "relay-deadlines", that drops the connections that overstay them; returns once they have all stopped.
    void Run(const std::atomic<bool>& stop);

  private:
    RelayHub hub_;
    std::vector<std::unique_ptr<EnetRelayHost>> udp_;
    std::unique_ptr<WebSocketRelayHost> webSocket_;
};

// A UDP port on `address` that no socket holds now: `port` itself, or a free one when it is 0. Hosts that
// share a port through SO_REUSEPORT would otherwise also share it with another relay of the same user
// already listening there, and split the players between two sets of rooms.
std::uint16_t ClaimUdpPort(const std::string& address, std::uint16_t port);

}  // namespace vantrek::relay
