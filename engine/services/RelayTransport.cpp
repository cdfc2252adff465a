/*
 * Builds the ENet link to the relay from the `relayAddress` setting; a malformed address throws
 * before any transport is made.
 */
#include "engine/core/Settings.h"
#include "engine/net/EnetClientTransport.h"
#include "engine/services/RealtimeService.h"
#include "engine/services/RelayAddress.h"

namespace vantrek {

std::unique_ptr<net::ClientTransport> MakeRelayTransport() {
    auto address = RelayAddress::Parse(Settings::GetString("relayAddress"));
    return std::make_unique<net::EnetClientTransport>(address.host, address.port);
}

}  // namespace vantrek
