#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "server/relay/EnetRelayHost.h"
#include "server/relay/RelayHub.h"
#include "server/relay/WebSocketRelayHost.h"

namespace vantrek::relay {

// The relay program: one relay served over UDP and, when a WebSocket port is given, over WebSocket too,
// all from one thread.
class RelayServer {
  public:
    RelayServer(const std::string& address, std::uint16_t udpPort, std::optional<std::uint16_t> webSocketPort,
                RelayConfig config = {});

    std::uint16_t UdpPort() const { return enet_.Port(); }
    std::optional<std::uint16_t> WebSocketPort() const;
    // Serves until `stop` is set.
    void Run(const std::atomic<bool>& stop);

  private:
    RelayHub hub_;
    EnetRelayHost enet_;
    std::unique_ptr<WebSocketRelayHost> webSocket_;
};

}  // namespace vantrek::relay
