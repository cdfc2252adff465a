#include "server/relay/EnetRelayHost.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace vantrek::relay {
namespace {
// Enough for the rooms of a busy evening on one socket; ENet keeps a slot per possible peer.
constexpr std::size_t kMaxPeersPerSocket = 2000;
// ENet walks every peer slot it knows of, in use or not, each time it sends, and that walk was most of a
// busy relay's own work: it is shown only as many slots as its players have needed so far, and this many
// more whenever a newcomer would find none free.
constexpr std::size_t kPeerSlotStep = 64;
// A full relay takes in some 60 MB of frames a second: ENet's default socket buffers (256 KB) would
// overflow, and drop frames, whenever a thread is held up for a few milliseconds. A thread has several.
constexpr int kSocketBufferBytes = 1024 * 1024;
// How often ENet wants each socket served for its own timers, however quiet it is.
constexpr auto kTimerService = std::chrono::milliseconds(10);

// How far apart the peers' ping intervals lie.
constexpr PeerId kPingSpreadMs = 61;

// The host whose `Service` the calling thread is in, if any.
thread_local const EnetRelayHost* tServing = nullptr;

// Sees every datagram before ENet does: a connection request (from no peer number yet) that would find
// every slot shown taken widens the slots first, so that no newcomer is turned away while any are left.
int MakeRoomForNewcomers(ENetHost* host, ENetEvent*) {
    ENetProtocolHeader header{};
    if (host->receivedDataLength < sizeof header) return 0;
    std::memcpy(&header, host->receivedData, sizeof header);
    auto peerId = ENET_NET_TO_HOST_16(header.peerID) &
                  ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) return 0;
    ENetPeer* shown = host->peers + host->peerCount;
    bool free = std::any_of(host->peers, shown,
                            [](const ENetPeer& p) { return p.state == ENET_PEER_STATE_DISCONNECTED; });
    if (!free) {
        std::size_t wider = host->peerCount + std::max(kPeerSlotStep, host->peerCount / 4);
        host->peerCount = std::min(kMaxPeersPerSocket, wider);
    }
    return 0;
}

// An ENet host on a socket that shares `bind`'s port with the relay's others.
ENetHost* Listen(const ENetAddress& bind, const std::string& where) {
    // ENet binds the socket it makes itself: let it make one unbound, and bind it here once it may share.
    ENetHost* host = enet_host_create(nullptr, kMaxPeersPerSocket, net::kChannelCount, 0, 0);
    if (host == nullptr) throw std::runtime_error("no ENet host to listen with");
    int shared = 1;
    if (setsockopt(host->socket, SOL_SOCKET, SO_REUSEPORT, &shared, sizeof shared) != 0 ||
        enet_socket_bind(host->socket, &bind) != 0 ||
        enet_socket_get_address(host->socket, &host->address) != 0) {
        enet_host_destroy(host);
        throw std::runtime_error("cannot listen on " + where);
    }
    host->peerCount = kPeerSlotStep;
    host->intercept = MakeRoomForNewcomers;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    return host;
}

PeerId IdOf(const ENetPeer* peer) {
    return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}
}  // namespace

EnetRelayHost::EnetRelayHost(RelayHub& hub, const std::string& address, std::uint16_t port,
                             std::size_t sockets)
    : hub_(hub) {
    if (sockets == 0) throw std::invalid_argument("a relay host needs a socket");
    ENetAddress bind{};
    if (enet_address_set_host_ip(&bind, address.c_str()) != 0) {
        throw std::runtime_error("not an address to listen on: " + address);
    }
    bind.port = port;
    try {
        for (std::size_t i = 0; i < sockets; ++i) {
            sockets_.push_back({Listen(bind, address + ":" + std::to_string(bind.port))});
            bind.port = sockets_.front().host->address.port;  // the port the first one was given
        }
    } catch (...) {
        for (Socket& socket : sockets_)
            enet_host_destroy(socket.host);
        throw;
    }
}

EnetRelayHost::~EnetRelayHost() {
    for (auto& [id, peer] : peers_)
        enet_peer_disconnect_now(peer, 0);
    for (Socket& socket : sockets_)
        enet_host_destroy(socket.host);
}

std::uint16_t EnetRelayHost::Port() const {
    return sockets_.front().host->address.port;
}

void EnetRelayHost::Service(std::uint32_t timeoutMs) {
    tServing = this;
    waits_.clear();
    for (const Socket& socket : sockets_)
        waits_.push_back({socket.host->socket, POLLIN, 0});
    waits_.push_back({wake_.Descriptor(), POLLIN, 0});
    poll(waits_.data(), waits_.size(),
         static_cast<int>(std::min<std::uint32_t>(timeoutMs, kTimerService.count())));
    // Before looking at the mailbox: a letter posted after this wakes the next pass.
    if (waits_.back().revents & POLLIN) wake_.Clear();
    DeliverWaiting();
    auto now = Relay::Clock::now();
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        Socket& socket = sockets_[i];
        if (!(waits_[i].revents & POLLIN) && !socket.queued && now < socket.due) continue;
        Gather(socket, now);
        if (events_.empty()) continue;
        // One socket's batch at a time, so that the other threads never wait long for the rooms.
        {
            RelayHub::Locked relay = hub_.Lock();
            for (const ENetEvent& event : events_)
                Handle(relay, event);
        }
        for (const ENetEvent& event : events_)
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        // What the relay answered leaves at once, not after the other sockets' batches.
        for (Socket& answered : sockets_)
            if (std::exchange(answered.queued, false)) enet_host_flush(answered.host);
    }
    RefreshRoundTrips();
    tServing = nullptr;
}

void EnetRelayHost::Gather(Socket& socket, Relay::Clock::time_point now) {
    socket.queued = false;
    socket.due = now + kTimerService;
    events_.clear();
    ENetEvent event;
    int got = enet_host_service(socket.host, &event, 0);
    while (got > 0) {
        events_.push_back(event);
        got = enet_host_check_events(socket.host, &event);
    }
}

EnetRelayHost::Socket& EnetRelayHost::SocketOf(const ENetPeer* peer) {
    return *std::find_if(sockets_.begin(), sockets_.end(),
                         [&](const Socket& s) { return s.host == peer->host; });
}

void EnetRelayHost::RefreshRoundTrips() {
    // Round trips change slowly; a pass over every peer on every wake-up would cost more than the frames.
    auto now = Relay::Clock::now();
    if (now < nextRoundTrips_) return;
    nextRoundTrips_ = now + kRoundTripRefresh;
    RelayHub::Locked relay = hub_.Lock();
    for (auto& [id, peer] : peers_)
        relay.relay().SetRoundTrip(id, peer->roundTripTime);
}

void EnetRelayHost::Handle(RelayHub::Locked& relay, const ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            PeerId id = relay.Attach(*this);
            event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            peers_[id] = event.peer;
            net::KeepEveryUnreliablePacket(event.peer);
            // ENet pings a peer that has not acknowledged anything for an interval, which a peer that only
            // streams never does: players who came in one burst would be pinged in one burst for ever.
            // Slightly different intervals spread them out.
            enet_peer_ping_interval(event.peer, ENET_PEER_PING_INTERVAL + id % kPingSpreadMs);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            relay.relay().Received(IdOf(event.peer), {event.packet->data, event.packet->dataLength},
                                   Relay::Clock::now());
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            peers_.erase(IdOf(event.peer));
            relay.Detach(IdOf(event.peer));
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
    }
}

bool EnetRelayHost::OnOwnThread() const {
    return tServing == this;
}

void EnetRelayHost::SendNow(PeerId peer, const net::Bytes& packet, net::Delivery delivery) {
    auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    net::SendPacket(found->second, packet, delivery);
    SocketOf(found->second).queued = true;
}

void EnetRelayHost::DisconnectNow(PeerId peer) {
    auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    // The disconnect event that follows takes the peer out of the relay.
    enet_peer_disconnect_later(found->second, 0);
    SocketOf(found->second).queued = true;
}

}  // namespace vantrek::relay
