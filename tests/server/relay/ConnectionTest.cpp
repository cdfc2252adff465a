/*
 * Tests how a player's connection to the relay starts, fails and ends: refusal at connect, a
 * dropped link, a return after one, latency and a deliberate disconnect. Players come from the
 * fixture, whose callbacks append text to `events`. Clients are serviced only inside RunUntil and
 * RunFor, so the checks after a wait see the state that wait ended on.
 */
#include "RelayFixture.h"

namespace vantrek::test {
namespace {

class Connection : public RelayFixture {};

TEST_F(Connection, AnotherGameVersionIsRefusedWithTheReason) {
    auto& old = AddPlayer("Old", "v0.9");
    ASSERT_TRUE(RunUntil([&] { return !old.events.empty(); }));
    // Fatal, since the next check indexes `events[0]`. A size of one also shows that no
    // "connected" was reported ahead of the refusal.
    ASSERT_EQ(old.events.size(), 1u);
    EXPECT_EQ(old.events[0],
              "lost: the relay refused the connection: this relay serves game version v1.0, not \"v0.9\"");
    EXPECT_FALSE(old.client->IsConnected());
    // Keeps servicing the client, so that a second report would have time to show up before the
    // count is taken again.
    RunFor(std::chrono::milliseconds(50));
    EXPECT_EQ(old.events.size(), 1u) << "the closing link brings no second report";
}

TEST_F(Connection, APlayerWithoutANameIsRefused) {
    auto& nameless = AddPlayer("");
    ASSERT_TRUE(RunUntil([&] { return !nameless.events.empty(); }));
    EXPECT_EQ(nameless.events,
              std::vector<std::string>{"lost: the relay refused the connection: a player name is needed"});
}

TEST_F(Connection, ALostLinkTellsThePlayerAndTheOtherInTheRoom) {
    auto& host = AddPlayer("Host");
    auto& guest = AddPlayer("Guest");
    MeetInRoom(host, guest);
    guest.link->Drop();
    ASSERT_TRUE(RunUntil(
        [&] { return guest.Saw("lost: connection to the relay lost") && host.Saw("other left Guest"); }));
    EXPECT_FALSE(guest.client->IsConnected());
    EXPECT_FALSE(guest.client->InRoom());
    // PlayerCount includes the player asking, so a host left alone counts 1.
    EXPECT_EQ(host.client->PlayerCount(), 1);
    EXPECT_TRUE(host.client->IsHost());
}

TEST_F(Connection, AGuestWhoLosesTheLinkCanComeBack) {
    auto& host = AddPlayer("Host");
    auto& guest = AddPlayer("Guest");
    MeetInRoom(host, guest);
    guest.link->Drop();
    // The guest's place must be free before it asks for the room again: a room holds two, and a
    // full one turns joins down.
    ASSERT_TRUE(RunUntil([&] { return host.client->PlayerCount() == 1; }));
    ASSERT_TRUE(guest.client->Connect("v1.0", "Guest"));
    ASSERT_TRUE(RunUntil([&] { return guest.client->InLobby(); }));
    ASSERT_TRUE(guest.client->JoinRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return host.client->PlayerCount() == 2; }));
}

TEST_F(Connection, TheRoundTripFollowsTheLink) {
    auto& slow = AddPlayer("Slow");
    auto& quick = AddPlayer("Quick");
    slow.link->SetLatency(std::chrono::milliseconds(150));
    // The bound of 300 is the 150 ms latency counted twice, out and back. The limit is twice
    // RunUntil's default of 2000 ms.
    ASSERT_TRUE(RunUntil([&] { return slow.client->RoundTripMs() >= 300 && quick.client->IsConnected(); },
                         std::chrono::milliseconds(4000)));
    EXPECT_LT(slow.client->RoundTripMs(), 1000);
    EXPECT_LT(quick.client->RoundTripMs(), 100);
}

TEST_F(Connection, DisconnectingLeavesTheRoomQuietly) {
    auto& host = AddPlayer("Host");
    auto& guest = AddPlayer("Guest");
    MeetInRoom(host, guest);
    guest.client->Disconnect();
    // The host's event shows that the relay has handled the departure, so the guest's silence is
    // checked after the exchange and not before it.
    ASSERT_TRUE(RunUntil([&] { return host.Saw("other left Guest"); }));
    EXPECT_FALSE(guest.Saw("lost: connection to the relay lost"));
    EXPECT_FALSE(guest.client->IsConnected());
}

}  // namespace
}  // namespace vantrek::test
