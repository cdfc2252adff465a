/*
 * Connects test clients to an in-process relay, records what their callbacks report and moves
 * everything along by polling. AddPlayer wires and connects a client, RunUntil services the
 * players about a millisecond apart, and RunFor and MeetInRoom are built on RunUntil. Tests then
 * compare the recorded text or the client's state.
 */
#include "RelayFixture.h"

#include <algorithm>
#include <thread>

#include "engine/net/MessageCodec.h"

namespace vantrek::test {

// Matches a whole entry, wherever it stands and however often it occurs. Tests that care about
// order or count compare `events` itself.
bool TestPlayer::Saw(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

TestPlayer& RelayFixture::AddPlayer(const std::string& name, const std::string& version) {
    auto player = std::make_unique<TestPlayer>();
    auto link = relay_.Link();
    // Taken before the move below: the client owns the transport from then on, and this pointer is
    // how a test still reaches it.
    player->link = link.get();
    player->client = std::make_unique<RealtimeClient>(std::move(link));
    // The callbacks capture the heap object, not the local pointer. Moving that pointer into
    // `players_`, or the vector growing later, leaves the object where it is, so the returned
    // reference stays good too.
    TestPlayer& p = *player;
    auto& c = p.client->callbacks;
    c.connected = [&p] { p.events.push_back("connected"); };
    c.roomCreated = [&p] { p.events.push_back("created"); };
    c.roomJoined = [&p] { p.events.push_back("joined"); };
    c.roomLeft = [&p] { p.events.push_back("left"); };
    c.playerEntered = [&p](const net::PlayerInfo& other) { p.events.push_back("entered " + other.name); };
    c.otherPlayerLeft = [&p](const net::PlayerInfo& other) {
        p.events.push_back("other left " + other.name);
    };
    c.connectionLost = [&p](const std::string& reason) { p.events.push_back("lost: " + reason); };
    c.joinRandomFoundNoRoom = [&p] { p.events.push_back("no random room"); };
    c.requestFailed = [&p](net::Request request, net::Failure failure) {
        // RoomsTest's Failed builds the same text, so the two must change together.
        p.events.push_back("failed " + std::to_string(int(request)) + " " + std::to_string(int(failure)));
    };
    c.remoteCall = [&p](const RemoteCall& call) { p.calls.push_back(call); };
    c.objectCreated = [&p](const net::ObjectInfo& object) { p.objects.push_back(object); };
    // Connects only once the callbacks are set, so no report is missed. EXPECT is used because
    // ASSERT needs a function that returns void.
    EXPECT_TRUE(p.client->Connect(version, name));
    players_.push_back(std::move(player));
    return p;
}

bool RelayFixture::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        // Looked at after `done`, so a condition that came true in the last pass still counts as
        // success.
        if (std::chrono::steady_clock::now() > end) return false;
        for (auto& player : players_)
            player->client->Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void RelayFixture::RunFor(std::chrono::milliseconds time) {
    auto end = std::chrono::steady_clock::now() + time;
    // The extra second keeps the limit from ending the wait first: 50 ms ends at 50, with the
    // limit at 1050.
    RunUntil([&] { return std::chrono::steady_clock::now() >= end; }, time + std::chrono::seconds(1));
}

// A failed ASSERT in here fails the test but returns from this helper only.
void RelayFixture::MeetInRoom(TestPlayer& host, TestPlayer& guest, const std::string& room) {
    ASSERT_TRUE(RunUntil([&] { return host.client->InLobby() && guest.client->InLobby(); }));
    ASSERT_TRUE(host.client->CreateRoom(room));
    ASSERT_TRUE(RunUntil([&] { return host.client->InRoom(); }));
    // Asks for the name the host reports, which also works when `room` is empty and the relay
    // picks one.
    ASSERT_TRUE(guest.client->JoinRoom(host.client->RoomName()));
    ASSERT_TRUE(RunUntil([&] { return guest.client->InRoom() && host.client->PlayerCount() == 2; }));
}

void RelayFixture::Forge(TestPlayer& player, const net::Message& message) {
    player.link->Send(net::Encode(message), net::DeliveryOf(message));
}

}  // namespace vantrek::test
