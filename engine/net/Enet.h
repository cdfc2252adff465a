#pragma once

#include <enet/enet.h>

#include <span>

#include "engine/net/Messages.h"

namespace vantrek::net {

// ENet wants one global start and end; every user holds one of these while it needs the library.
class EnetLibrary {
  public:
    EnetLibrary();
    ~EnetLibrary();
    EnetLibrary(const EnetLibrary&) = delete;
    EnetLibrary& operator=(const EnetLibrary&) = delete;
};

// Both sides open the same channels: calls and room traffic in order, stream items latest-wins.
inline constexpr enet_uint8 kReliableChannel = 0;
inline constexpr enet_uint8 kUnreliableChannel = 1;
inline constexpr std::size_t kChannelCount = 2;

// ENet drops unreliable packets on purpose when a link's round trip grows; the stream items it would drop
// are a live view that is already limited per player, and losing them for a passing jitter leaves the
// opponent's picture frozen. Asked on either side, it holds for both directions of the link.
void KeepEveryUnreliablePacket(ENetPeer* peer);

// Queues `packet` to `peer` on the channel of its delivery; it leaves at the host's next flush or service.
void SendPacket(ENetPeer* peer, std::span<const std::uint8_t> packet, Delivery delivery);

}  // namespace vantrek::net
