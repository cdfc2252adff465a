#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "server/relay/Relay.h"

namespace vantrek::relay {

// A transport whose connections only its own thread may touch, while the relay, shared by every thread,
// sends from whichever thread handled the packet. What the relay sends from another thread waits here in
// the order it was sent, and the transport's thread is woken to carry it out. Before its own thread sends
// anything directly it carries out what waits, so each peer hears the relay in the relay's order: every
// send happens under the relay's lock, so nothing sent earlier can still be on its way in.
class ThreadBoundOutput : public RelayOutput {
  public:
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) final;
    void Disconnect(PeerId peer) final;

  protected:
    // Whether the calling thread is the one that serves this transport now.
    virtual bool OnOwnThread() const = 0;
    // Makes the transport's thread call `DeliverWaiting` soon; called from another thread.
    virtual void Wake() = 0;
    virtual void SendNow(PeerId peer, const net::Bytes& packet, net::Delivery delivery) = 0;
    virtual void DisconnectNow(PeerId peer) = 0;

    // Carries out, on the transport's thread, what other threads sent meanwhile.
    void DeliverWaiting();

  private:
    struct Letter {
        PeerId peer = 0;
        net::Bytes packet;  // kept with its capacity, so that a busy mailbox allocates nothing
        net::Delivery delivery = net::Delivery::reliable;
        bool disconnect = false;
    };
    void Post(PeerId peer, const net::Bytes* packet, net::Delivery delivery);

    std::mutex mutex_;
    std::vector<Letter> waiting_;  // the first `waitingCount_` are posted; the rest are spare
    std::size_t waitingCount_ = 0;
    std::vector<Letter> delivering_;  // the transport's thread's own, swapped with `waiting_`
};

}  // namespace vantrek::relay
