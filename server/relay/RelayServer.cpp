#include "server/relay/RelayServer.h"

namespace vantrek::relay {

RelayServer::RelayServer(const std::string& address, std::uint16_t udpPort,
                         std::optional<std::uint16_t> webSocketPort, RelayConfig config)
    : hub_(std::move(config)), enet_(hub_, address, udpPort) {
    if (webSocketPort) webSocket_ = std::make_unique<WebSocketRelayHost>(hub_, address, *webSocketPort);
}

std::optional<std::uint16_t> RelayServer::WebSocketPort() const {
    if (!webSocket_) return std::nullopt;
    return webSocket_->Port();
}

void RelayServer::Run(const std::atomic<bool>& stop) {
    while (!stop.load()) {
        // With browsers to serve too, UDP may not hold the thread long.
        enet_.Service(webSocket_ ? 1 : 10);
        if (webSocket_) webSocket_->Poll();
    }
}

}  // namespace vantrek::relay
