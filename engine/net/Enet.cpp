#include "engine/net/Enet.h"

#include <mutex>
#include <stdexcept>

namespace vantrek::net {
namespace {
std::mutex gMutex;
int gUsers = 0;
}  // namespace

EnetLibrary::EnetLibrary() {
    std::lock_guard lock(gMutex);
    if (gUsers == 0 && enet_initialize() != 0) throw std::runtime_error("ENet could not start");
    ++gUsers;
}

EnetLibrary::~EnetLibrary() {
    std::lock_guard lock(gMutex);
    if (--gUsers == 0) enet_deinitialize();
}

void KeepEveryUnreliablePacket(ENetPeer* peer) {
    // Never slowed down (no deceleration), and back to full at once.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE,
                                 0);
}

void SendPacket(ENetPeer* peer, std::span<const std::uint8_t> packet, Delivery delivery) {
    bool reliable = delivery == Delivery::reliable;
    // An unreliable packet larger than a datagram would otherwise travel as reliable fragments: acknowledged,
    // resent, and held up behind a lost one, which a live view that the next frame replaces never needs.
    ENetPacket* p =
        enet_packet_create(packet.data(), packet.size(),
                           reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (enet_peer_send(peer, reliable ? kReliableChannel : kUnreliableChannel, p) != 0)
        enet_packet_destroy(p);
}

}  // namespace vantrek::net
