/*
 * Passes the reports of one realtime client on to a changing set of listeners. The constructor
 * fills each callback slot of the client with a forwarding function, and each frame's beginning
 * services the client, whose reports run through those functions. They hold a pointer to this
 * service, so it must stay at one address.
 */
#include "engine/services/RealtimeService.h"

#include <vector>

#include "engine/core/World.h"

namespace vantrek {

RealtimeService::RealtimeService(std::unique_ptr<net::ClientTransport> transport)
    : client_(std::move(transport)) {
    FanOut(&RealtimeCallbacks::connected);
    FanOut(&RealtimeCallbacks::roomCreated);
    FanOut(&RealtimeCallbacks::roomJoined);
    FanOut(&RealtimeCallbacks::roomLeft);
    FanOut(&RealtimeCallbacks::playerEntered);
    FanOut(&RealtimeCallbacks::otherPlayerLeft);
    FanOut(&RealtimeCallbacks::connectionLost);
    FanOut(&RealtimeCallbacks::joinRandomFoundNoRoom);
    FanOut(&RealtimeCallbacks::requestFailed);
    FanOut(&RealtimeCallbacks::remoteCall);
    FanOut(&RealtimeCallbacks::objectCreated);
}

RealtimeService* RealtimeService::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<RealtimeService>() : nullptr;
}

RealtimeService::ListenerId RealtimeService::Listen(RealtimeCallbacks callbacks) {
    ListenerId id = nextId_++;
    listeners_.emplace(id, std::move(callbacks));
    return id;
}

void RealtimeService::Forget(ListenerId id) {
    listeners_.erase(id);
}

void RealtimeService::OnFrameBegin() {
    client_.Service();
}

void RealtimeService::OnShutdown() {
    // Listeners go first, so whatever the client reports while disconnecting reaches nobody.
    listeners_.clear();
    client_.Disconnect();
}

template <class... Args>
void RealtimeService::FanOut(std::function<void(Args...)> RealtimeCallbacks::*member) {
    client_.callbacks.*member = [this, member](Args... args) {
        // A listener may sign out, or another sign in, while it is being told.
        std::vector<ListenerId> ids;
        for (const auto& [id, listener] : listeners_)
            ids.push_back(id);
        for (ListenerId id : ids) {
            // Looked up afresh, since an earlier callback of this round may have erased it; a
            // listener added meanwhile hears the next event first.
            auto found = listeners_.find(id);
            if (found == listeners_.end() || !(found->second.*member)) continue;
            // A copy, because a listener that forgets itself destroys the stored function during
            // its own call.
            auto callback = found->second.*member;
            callback(args...);
        }
    };
}

}  // namespace vantrek
