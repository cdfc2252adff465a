/*
 * Gives each peer a number, remembers which transport it came from, and passes what the relay
 * sends on to that transport. The map is read and changed under the hub's lock, since the relay
 * sends only while a thread holds it.
 */
#include "server/relay/RelayHub.h"

namespace vantrek::relay {

RelayHub::RelayHub(RelayConfig config) : relay_(*this, std::move(config)) {}

PeerId RelayHub::Locked::Attach(RelayOutput& transport) {
    PeerId peer = hub_.nextPeer_++;
    // Entered before Connected, so that whatever the relay sends in answer already finds its
    // transport.
    hub_.transports_[peer] = &transport;
    hub_.relay_.Connected(peer, Relay::Clock::now());
    return peer;
}

void RelayHub::Locked::Detach(PeerId peer) {
    // Erased first, so packets the relay sends this peer while removing it are dropped; a second
    // Detach does nothing.
    if (hub_.transports_.erase(peer) > 0) hub_.relay_.Disconnected(peer);
}

void RelayHub::Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) {
    if (auto found = transports_.find(peer); found != transports_.end())
        found->second->Send(peer, packet, delivery);
}

void RelayHub::Disconnect(PeerId peer) {
    if (auto found = transports_.find(peer); found != transports_.end()) found->second->Disconnect(peer);
}

}  // namespace vantrek::relay
