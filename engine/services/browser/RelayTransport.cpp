#include "engine/core/Settings.h"
#include "engine/net/WebSocketClientTransport.h"
#include "engine/services/RealtimeService.h"
#include "engine/services/RelayAddress.h"

namespace vantrek {

// A page can open no UDP socket: the relay's WebSocket door serves browsers.
std::unique_ptr<net::ClientTransport> MakeRelayTransport() {
    auto address = RelayAddress::Parse(Settings::GetString("relayWebSocketAddress"));
    return std::make_unique<net::WebSocketClientTransport>(address.host, address.port);
}

}  // namespace vantrek
