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

void SendPacket(ENetPeer* peer, std::span<const std::uint8_t> packet, Delivery delivery) {
    bool reliable = delivery == Delivery::reliable;
    ENetPacket* p =
        enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(peer, reliable ? kReliableChannel : kUnreliableChannel, p) != 0)
        enet_packet_destroy(p);
}

}  // namespace vantrek::net
