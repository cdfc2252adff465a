/*
 * Sends at once on the transport's own thread and leaves a letter in a mailbox on any other.
 * Letters are written under `mutex_` and carried out after it is released, so a slow send does not
 * hold up a thread that is posting. Two vectors trade places at each delivery, which keeps their
 * letters' buffers in use.
 */
#include "server/relay/ThreadBoundOutput.h"

namespace vantrek::relay {

void ThreadBoundOutput::Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) {
    if (!OnOwnThread()) return Post(peer, &packet, delivery);
    DeliverWaiting();
    SendNow(peer, packet, delivery);
}

void ThreadBoundOutput::Disconnect(PeerId peer) {
    // A null packet marks the letter as a disconnect; its delivery value is then not read.
    if (!OnOwnThread()) return Post(peer, nullptr, net::Delivery::reliable);
    DeliverWaiting();
    DisconnectNow(peer);
}

void ThreadBoundOutput::Post(PeerId peer, const net::Bytes* packet, net::Delivery delivery) {
    bool wasEmpty = false;
    {
        std::lock_guard lock(mutex_);
        wasEmpty = waitingCount_ == 0;
        // Grows only when no spare is left: after three letters are delivered, their slots serve
        // later posts without a new allocation.
        if (waitingCount_ == waiting_.size()) waiting_.emplace_back();
        Letter& letter = waiting_[waitingCount_++];
        letter.peer = peer;
        letter.disconnect = packet == nullptr;
        letter.delivery = delivery;
        if (packet != nullptr) letter.packet.assign(packet->begin(), packet->end());
    }
    // A mailbox that already held letters has a wake-up on its way.
    if (wasEmpty) Wake();
}

void ThreadBoundOutput::DeliverWaiting() {
    std::size_t count = 0;
    {
        std::lock_guard lock(mutex_);
        if (waitingCount_ == 0) return;
        std::swap(waiting_, delivering_);
        // Zeroing the count turns every letter in the swapped-in vector into a spare; `count` says
        // how many of `delivering_` are real, as older spares may follow them.
        count = std::exchange(waitingCount_, 0);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Letter& letter = delivering_[i];
        if (letter.disconnect) {
            DisconnectNow(letter.peer);
        } else {
            SendNow(letter.peer, letter.packet, letter.delivery);
        }
    }
}

}  // namespace vantrek::relay
