#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/services/RealtimeService.h"
#include "engine/ui/Image.h"
#include "game/multiplayer/MessageFindOpponent.h"
#include "game/multiplayer/NetworkMagnager.h"
#include "game/multiplayer/RunEffectViewEnemy.h"
#include "server/relay/LoopbackRelay.h"
#include "tests/support/GameStateFixture.h"
#include "tests/support/RefusingPort.h"

namespace vantrek::test {

// The other device of a race, as a bare client that says what the test makes it say.
struct RacePeer {
    relay::LoopbackTransport* link = nullptr;
    std::unique_ptr<RealtimeClient> client;
    std::vector<RemoteCall> calls;
    std::vector<net::ObjectInfo> objects;
    std::vector<std::string> events;

    bool Received(const std::string& method) const;
    bool Call(net::CallTarget target, const std::string& method, std::vector<net::Argument> arguments = {}) {
        return client->Call(NetworkMagnager::kRaceView, target, method, std::move(arguments));
    }
};

// Outlives the world, whose realtime service holds a link to it.
struct InProcessRelay {
    relay::LoopbackRelay relay;
};

// A launched session on a world whose realtime service talks to an in-process relay, and a peer connected
// there as "Bob". A race's result is posted at once; here no score server takes it unless a test names
// one, so the counters stay as the race left them.
class RelayWorld : public InProcessRelay, public GameStateFixture {
  protected:
    RelayWorld();
    ~RelayWorld() override;

    // One frame here, the relay and the peer in between.
    void Step();
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(3));
    void RunFor(std::chrono::milliseconds time);
    // Game time, at 60 frames a second.
    void RunSeconds(double seconds);

    // The peer hosts a room, this device joins it by quick match and names itself; its name.
    std::string JoinedByQuickMatch();
    // The peer, as host, starts the race, answered at this device's "0".
    void PeerStartsTheRace();
    const RemoteCall& Received(const std::string& method) const;

    RealtimeClient& client() { return service->client(); }

    RefusingPort noScoreServer;
    relay::LoopbackTransport* link = nullptr;
    RealtimeService* service = nullptr;
    ContentLibrary content{VANTREK_CONTENT_DIR};
    RacePeer peer;
};

// This device: the race component, the quick match and the opponent panel, the player "Alice".
class RaceFixture : public RelayWorld {
  protected:
    RaceFixture();

    // This player opens a room and the peer joins it, each name now on both sides.
    void HostWithPeer();
    // The peer opens a room and this player joins it, the name list exchanged.
    void JoinPeer();
    // Through the start handshake with this player as host: the race runs on this side.
    void StartRaceAsHost();

    NetworkMagnager* race = nullptr;
    MessageFindOpponent* search = nullptr;
    RunEffectViewEnemy* panel = nullptr;
    Image* live = nullptr;
};

}  // namespace vantrek::test
