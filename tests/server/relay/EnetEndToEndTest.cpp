/*
 * Checks the whole path between clients and a relay in a process of its own: meeting in a room,
 * calls, objects, streams, refusal and shutdown. Each test makes its clients through Player, which
 * aims them at the port the relay process reported, then waits with RunUntil on a condition over
 * client state or on locals that callbacks fill in.
 */
#include <gtest/gtest.h>

#include "RelayProcess.h"
#include "UdpPlayers.h"

// The game's client and the real relay program, over UDP on 127.0.0.1.
namespace vantrek::test {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts its own relay process, and
// `relay_`'s destructor stops it.
class EnetEndToEnd : public testing::Test {
  protected:
    std::unique_ptr<RealtimeClient> Player(const std::string& name, const std::string& version = "v1.0") {
        return UdpPlayer(relay_.port(), name, version);
    }
    // The caller names the clients to serve, so one that has to make progress during a wait
    // belongs in the list.
    bool RunUntil(const std::vector<RealtimeClient*>& clients, const std::function<bool()>& done) {
        return ServeUntil(clients, done);
    }

    RelayProcess relay_;
};

TEST_F(EnetEndToEnd, TwoPlayersMeetCallAndStream) {
    auto host = Player("Host");
    auto guest = Player("Guest");
    std::vector<RealtimeClient*> both = {host.get(), guest.get()};
    ASSERT_TRUE(RunUntil(both, [&] { return host->InLobby() && guest->InLobby(); }));
    ASSERT_TRUE(host->CreateRoom(""));
    ASSERT_TRUE(RunUntil(both, [&] { return host->InRoom(); }));
    // The room was created without a name, so the guest looks for any open one. The host has to be
    // in it first, or the search could find no room.
    ASSERT_TRUE(guest->JoinRandomRoom());
    ASSERT_TRUE(RunUntil(both, [&] { return guest->InRoom() && host->PlayerCount() == 2; }));

    std::vector<std::string> guestHeard;
    guest->callbacks.remoteCall = [&](const RemoteCall& call) { guestHeard.push_back(call.method); };
    std::optional<std::uint32_t> seenView;
    guest->callbacks.objectCreated = [&](const net::ObjectInfo& object) { seenView = object.viewId; };
    ASSERT_TRUE(host->Call(1, net::CallTarget::all, "SendStartGame"));
    auto view = host->CreateObject("PreSyncServer");
    ASSERT_TRUE(view);
    ASSERT_TRUE(RunUntil(both, [&] { return !guestHeard.empty() && seenView; }));
    EXPECT_EQ(guestHeard, std::vector<std::string>{"SendStartGame"});
    EXPECT_EQ(*seenView, *view);

    // At 3000 bytes a frame is larger than ENet's default packet size, so it crosses in fragments
    // and the final comparison checks that they were put together properly.
    net::Bytes frame(3000, 0x5A);
    std::optional<net::Bytes> received;
    // The condition does the sending itself: each check writes the frame again, so a lost one is
    // followed by another. The copies are identical, so whichever arrives first will do.
    ASSERT_TRUE(RunUntil(both, [&] {
        host->WriteStream(*view, frame);
        return (received = guest->ReadStream(*view)).has_value();
    }));
    EXPECT_EQ(*received, frame);
}

TEST_F(EnetEndToEnd, AnotherVersionIsRefusedWithTheReason) {
    auto old = Player("Old", "v0.9");
    std::string reason;
    old->callbacks.connectionLost = [&](const std::string& why) { reason = why; };
    ASSERT_TRUE(RunUntil({old.get()}, [&] { return !reason.empty(); }));
    // Searches for the part that matters, as the client puts words of its own in front of the
    // relay's reason.
    EXPECT_NE(reason.find("serves game version v1.0, not \"v0.9\""), std::string::npos) << reason;
    EXPECT_FALSE(old->IsConnected());
}

TEST_F(EnetEndToEnd, ARelayThatStopsTellsItsPlayers) {
    auto player = Player("Alone");
    ASSERT_TRUE(RunUntil({player.get()}, [&] { return player->InLobby(); }));
    std::string reason;
    player->callbacks.connectionLost = [&](const std::string& why) { reason = why; };
    // Stop returns only once the process has ended, and the client is not serviced meanwhile. The
    // farewell must therefore have been sent before the exit. Status 0 also means that the relay
    // exited by itself on SIGTERM, since Stop gives -1 for a process killed by the signal.
    EXPECT_EQ(relay_.Stop(), 0);
    ASSERT_TRUE(RunUntil({player.get()}, [&] { return !reason.empty(); }));
    EXPECT_FALSE(player->IsConnected());
}

}  // namespace
}  // namespace vantrek::test
