/*
 * Drives one ENet connection from Poll, which never waits, so the link only progresses while the
 * caller keeps polling. Open merely starts the attempt: success arrives later as a connected
 * event, and a failure inside Open waits in pending_ for the next Poll. Close works in any state,
 * because it clears each pointer it releases.
 */
#include "engine/net/EnetClientTransport.h"

namespace vantrek::net {

EnetClientTransport::EnetClientTransport(std::string host, std::uint16_t port)
    : host_(std::move(host)), port_(port) {}

EnetClientTransport::~EnetClientTransport() {
    Close();
}

void EnetClientTransport::Open() {
    Close();
    ENetAddress address{};
    // One outgoing peer, no address to listen on, and zeros for unlimited bandwidth.
    enet_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    if (enet_ == nullptr || enet_address_set_host(&address, host_.c_str()) != 0) {
        Close();
        pending_.push_back({TransportEvent::Kind::disconnected, {}, "cannot reach relay host " + host_});
        return;
    }
    address.port = port_;
    peer_ = enet_host_connect(enet_, &address, kChannelCount, 0);
    if (peer_ == nullptr) {
        Close();
        pending_.push_back({TransportEvent::Kind::disconnected, {}, "no connection slot"});
    }
}

void EnetClientTransport::Send(const Bytes& packet, Delivery delivery) {
    // The peer exists as soon as Open starts connecting, but ENet refuses packets until the
    // handshake is done, and SendPacket then drops them.
    if (peer_ != nullptr) SendPacket(peer_, packet, delivery);
}

void EnetClientTransport::Close() {
    if (peer_ != nullptr) {
        // Tell the relay at once rather than leaving it to time the link out.
        enet_peer_disconnect_now(peer_, 0);
        peer_ = nullptr;
    }
    if (enet_ != nullptr) {
        enet_host_destroy(enet_);
        enet_ = nullptr;
    }
}

std::vector<TransportEvent> EnetClientTransport::Poll() {
    std::vector<TransportEvent> events = std::move(pending_);
    pending_.clear();
    if (enet_ == nullptr) return events;
    ENetEvent event;
    // The disconnect case closes the host inside this loop, so enet_ is tested again before each
    // service call.
    while (enet_ != nullptr && enet_host_service(enet_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                events.push_back({TransportEvent::Kind::connected, {}, {}});
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                events.push_back({TransportEvent::Kind::received,
                                  Bytes(event.packet->data, event.packet->data + event.packet->dataLength),
                                  {}});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                // ENet has already reset this peer, so it is forgotten first and Close only
                // destroys the host.
                peer_ = nullptr;
                Close();
                events.push_back({TransportEvent::Kind::disconnected, {}, "connection to the relay lost"});
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    if (enet_ != nullptr) enet_host_flush(enet_);
    return events;
}

}  // namespace vantrek::net
