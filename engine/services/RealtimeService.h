#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/net/Transport.h"
#include "engine/services/RealtimeClient.h"

namespace vantrek {

// The world's one link to the room relay: a realtime client, serviced at each frame's beginning, whose
// callbacks reach every part of the game that listens (the race component, the lobby dialogs). Each
// listener signs in with the callbacks it cares about and out when it goes, so a dialog never hears of a
// room after its scene has gone.
class RealtimeService : public EngineSystem {
  public:
    using ListenerId = int;

    explicit RealtimeService(std::unique_ptr<net::ClientTransport> transport);

    // The service of the current world, or null.
    static RealtimeService* Current();

    RealtimeClient& client() { return client_; }

    ListenerId Listen(RealtimeCallbacks callbacks);
    void Forget(ListenerId id);

    void OnFrameBegin() override;
    void OnShutdown() override;

  private:
    template <class... Args>
    void FanOut(std::function<void(Args...)> RealtimeCallbacks::*member);

    RealtimeClient client_;
    std::map<ListenerId, RealtimeCallbacks> listeners_;
    ListenerId nextId_ = 1;
};

// The link to the relay this platform has, at the address the settings give (`relayAddress`, or
// `relayWebSocketAddress` where only WebSocket reaches out).
std::unique_ptr<net::ClientTransport> MakeRelayTransport();

}  // namespace vantrek
