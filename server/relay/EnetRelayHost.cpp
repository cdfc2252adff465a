#include "server/relay/EnetRelayHost.h"

#include <stdexcept>

namespace vantrek::relay {
namespace {
// Enough for the rooms of a busy evening; ENet keeps a slot per possible peer.
constexpr std::size_t kMaxPeers = 4000;
// A full relay takes in some 60 MB of frames a second: ENet's default socket buffers (256 KB) would
// overflow, and drop frames, whenever the thread is held up for a few milliseconds.
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;

PeerId IdOf(const ENetPeer* peer) {
    return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}
}  // namespace

EnetRelayHost::EnetRelayHost(RelayHub& hub, const std::string& address, std::uint16_t port) : hub_(hub) {
    ENetAddress bind{};
    if (enet_address_set_host_ip(&bind, address.c_str()) != 0) {
        throw std::runtime_error("not an address to listen on: " + address);
    }
    bind.port = port;
    host_ = enet_host_create(&bind, kMaxPeers, net::kChannelCount, 0, 0);
    if (host_ == nullptr) {
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
    }
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
}

EnetRelayHost::~EnetRelayHost() {
    for (auto& [id, peer] : peers_)
        enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(host_);
}

std::uint16_t EnetRelayHost::Port() const {
    return host_->address.port;
}

void EnetRelayHost::Service(std::uint32_t timeoutMs) {
    // ENet's service sends everything queued before it reads: what this pass queues leaves as the next one
    // starts, without a flush of its own, which would walk every peer slot once more for each pass.
    ENetEvent event;
    int got = enet_host_service(host_, &event, timeoutMs);
    while (got > 0) {
        Handle(event);
        got = enet_host_check_events(host_, &event);
    }
    // Round trips change slowly; a pass over every peer on every wake-up would cost more than the frames.
    auto now = Relay::Clock::now();
    if (now >= nextRoundTrips_) {
        for (auto& [id, peer] : peers_)
            hub_.relay().SetRoundTrip(id, peer->roundTripTime);
        nextRoundTrips_ = now + kRoundTripRefresh;
    }
}

void EnetRelayHost::Handle(const ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            PeerId id = hub_.Attach(*this);
            event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            peers_[id] = event.peer;
            net::KeepEveryUnreliablePacket(event.peer);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            hub_.relay().Received(IdOf(event.peer), {event.packet->data, event.packet->dataLength},
                                  Relay::Clock::now());
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            peers_.erase(IdOf(event.peer));
            hub_.Detach(IdOf(event.peer));
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
    }
}

void EnetRelayHost::Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) {
    auto found = peers_.find(peer);
    if (found != peers_.end()) net::SendPacket(found->second, packet, delivery);
}

void EnetRelayHost::Disconnect(PeerId peer) {
    auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    // The disconnect event that follows takes the peer out of the relay.
    enet_peer_disconnect_later(found->second, 0);
}

}  // namespace vantrek::relay
