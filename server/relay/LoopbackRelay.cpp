/*
 * Connects clients to a relay in the same process through two timed queues per link. Send puts a
 * packet in the link's toRelay_, Pump feeds the Relay what is due, and its answers wait in
 * toClient_ until Poll hands them out. Nothing moves by itself: packets advance only when Poll or
 * Pump is called, and each Poll pumps the whole relay.
 */
#include "server/relay/LoopbackRelay.h"

namespace vantrek::relay {

LoopbackTransport::LoopbackTransport(LoopbackRelay& relay) : relay_(relay) {}

LoopbackTransport::~LoopbackTransport() {
    Close();
}

void LoopbackTransport::Open() {
    Close();
    toClient_.clear();
    open_ = true;
    peer_ = relay_.Attach(*this);
    Queue(toClient_, {net::TransportEvent::Kind::connected, {}, {}});
}

void LoopbackTransport::Send(const net::Bytes& packet, net::Delivery) {
    if (open_) Queue(toRelay_, {net::TransportEvent::Kind::received, packet, {}});
}

void LoopbackTransport::Close() {
    if (!open_) return;
    open_ = false;
    toRelay_.clear();
    relay_.Detach(peer_);
}

void LoopbackTransport::Drop() {
    Close();
    toClient_.clear();
    toClient_.push_back(
        {Clock::now(), {net::TransportEvent::Kind::disconnected, {}, "connection to the relay lost"}});
}

std::vector<net::TransportEvent> LoopbackTransport::Poll() {
    relay_.Pump();
    std::vector<net::TransportEvent> events;
    auto now = Clock::now();
    while (!toClient_.empty() && toClient_.front().due <= now) {
        events.push_back(std::move(toClient_.front().event));
        toClient_.pop_front();
    }
    return events;
}

void LoopbackTransport::Queue(std::deque<Pending>& queue, net::TransportEvent event) {
    // A link keeps its order even when it gets faster.
    auto due = Clock::now() + latency_;
    // With a packet due at 100 ms and the latency then cut to 10, one queued at 20 ms would be due
    // at 30; it is held to 100.
    if (!queue.empty() && queue.back().due > due) due = queue.back().due;
    queue.push_back({due, std::move(event)});
}

LoopbackRelay::LoopbackRelay(RelayConfig config) : relay_(*this, std::move(config)) {}

LoopbackRelay::~LoopbackRelay() {
    // A link may outlive the relay; marked closed, its Close returns before calling Detach on a
    // relay that is gone.
    for (auto& [peer, link] : links_)
        link->open_ = false;
}

void LoopbackRelay::Pump() {
    auto now = LoopbackTransport::Clock::now();
    // A packet may make the relay send, or close a link; take the links as they stand first.
    auto links = links_;
    for (auto& [peer, link] : links) {
        auto& queue = link->toRelay_;
        while (link->open_ && !queue.empty() && queue.front().due <= now) {
            auto packet = std::move(queue.front().event.packet);
            queue.pop_front();
            relay_.Received(peer, packet, now);
        }
    }
    relay_.Sweep(now);
    for (PeerId peer : closing_) {
        auto found = links_.find(peer);
        if (found == links_.end()) continue;
        LoopbackTransport* link = found->second;
        // Close leaves toClient_ alone, so a refusal already queued arrives before the
        // disconnected event. It also erases the link, so a peer listed twice is skipped the
        // second time.
        link->Close();
        link->Queue(link->toClient_,
                    {net::TransportEvent::Kind::disconnected, {}, "the relay closed the connection"});
    }
    closing_.clear();
}

void LoopbackRelay::Send(PeerId peer, const net::Bytes& packet, net::Delivery) {
    if (auto found = links_.find(peer); found != links_.end()) {
        found->second->Queue(found->second->toClient_, {net::TransportEvent::Kind::received, packet, {}});
    }
}

void LoopbackRelay::Disconnect(PeerId peer) {
    // Only noted, because the Relay calls this while still handling the player; Pump closes the
    // link afterwards.
    closing_.push_back(peer);
}

PeerId LoopbackRelay::Attach(LoopbackTransport& link) {
    PeerId peer = nextPeer_++;
    links_[peer] = &link;
    relay_.Connected(peer, LoopbackTransport::Clock::now());
    return peer;
}

void LoopbackRelay::Detach(PeerId peer) {
    links_.erase(peer);
    relay_.Disconnected(peer);
}

}  // namespace vantrek::relay
