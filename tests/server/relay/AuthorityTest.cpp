/*
 * Checks which messages the relay passes on for a host, a guest and a player outside the room.
 * Each test starts with Host and Guest together in a room. Requests go through the client where it
 * agrees to send them, and through Forge or a bare link where the relay itself has to decide. The
 * outcome is read from the calls and events each player recorded and from the relay's counters.
 */
#include "RelayFixture.h"

#include <algorithm>

#include "engine/net/MessageCodec.h"

namespace vantrek::test {
namespace {

using net::CallTarget;

// Calls on this view work without CreateObject having been called first, unlike the views of
// created objects, whose numbers the tests take from the object lists.
constexpr std::uint32_t kRaceView = 1;

class Authority : public RelayFixture {
  protected:
    void SetUp() override { MeetInRoom(host_, guest_); }

    // Counts by name alone, whoever sent the call; a test that cares about the sender has to look
    // at senderId itself.
    std::size_t CallsNamed(const TestPlayer& player, const std::string& method) {
        return static_cast<std::size_t>(
            std::count_if(player.calls.begin(), player.calls.end(),
                          [&](const RemoteCall& c) { return c.method == method; }));
    }
    // Lets everything sent so far arrive; the loopback has no latency, so a short while is plenty.
    void Settle() { RunFor(std::chrono::milliseconds(50)); }

    // These references are used after tests add a third player, so AddPlayer must not move the
    // players it has already made.
    TestPlayer& host_ = AddPlayer("Host");
    TestPlayer& guest_ = AddPlayer("Guest");
};

TEST_F(Authority, TheHostsKickRemovesTheNamedPlayer) {
    ASSERT_TRUE(host_.client->Call(kRaceView, CallTarget::others, "SendKickPlayer", {std::string("Guest")}));
    // Both events are awaited because the two players learn of the departure separately; the
    // checks below read the state of both.
    ASSERT_TRUE(RunUntil([&] { return guest_.Saw("left") && host_.Saw("other left Guest"); }));
    EXPECT_EQ(CallsNamed(guest_, "SendKickPlayer"), 1u);
    EXPECT_FALSE(guest_.client->InRoom());
    EXPECT_EQ(host_.client->PlayerCount(), 1);
}

TEST_F(Authority, AGuestCannotKickTheHost) {
    // The client sends this call and reports success, so the refusal has to come from the relay. A
    // dropped call gives no event to wait for, hence the fixed wait of Settle.
    ASSERT_TRUE(guest_.client->Call(kRaceView, CallTarget::others, "SendKickPlayer", {std::string("Host")}));
    Settle();
    EXPECT_EQ(CallsNamed(host_, "SendKickPlayer"), 0u);
    EXPECT_TRUE(host_.client->InRoom());
    EXPECT_EQ(host_.client->PlayerCount(), 2);
    EXPECT_GE(relay_.relay().Stats().forbidden, 1u);
}

TEST_F(Authority, OnlyTheHostStartsTheRaceAndSendsTheNameList) {
    for (const char* method : {"SendJoinRoom", "SendSyncServer", "SendStartGame"}) {
        SCOPED_TRACE(method);
        // The guest sends first, so a relay that simply let the first call through would deliver
        // the wrong one. Two calls go out and one arrives at each player; the loop below checks
        // that it is the host's.
        ASSERT_TRUE(guest_.client->Call(kRaceView, CallTarget::all, method));
        ASSERT_TRUE(host_.client->Call(kRaceView, CallTarget::all, method));
        Settle();
        EXPECT_EQ(CallsNamed(guest_, method), 1u);
        EXPECT_EQ(CallsNamed(host_, method), 1u);
        for (const auto* player : {&host_, &guest_}) {
            for (const auto& call : player->calls) {
                if (call.method == method) {
                    EXPECT_EQ(call.senderId, host_.client->PlayerId());
                }
            }
        }
    }
}

TEST_F(Authority, EachGuestAsksToJoinOnce) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(guest_.client->Call(kRaceView, CallTarget::host, "AskJoinRoom", {std::string("Guest")}));
    }
    // With the guest's three, this makes four requests, of which one may arrive.
    ASSERT_TRUE(host_.client->Call(kRaceView, CallTarget::host, "AskJoinRoom", {std::string("Host")}));
    Settle();
    EXPECT_EQ(CallsNamed(host_, "AskJoinRoom"), 1u);
}

TEST_F(Authority, OnlyTheHostClosesTheRoom) {
    EXPECT_FALSE(guest_.client->CloseRoom()) << "refused at once by the client";
    // Skips the client's own refusal so that the relay has to answer the request.
    Forge(guest_, net::CloseRoom{});
    ASSERT_TRUE(RunUntil([&] { return guest_.Saw("failed 3 6"); }));
    auto& watcher = AddPlayer("Watcher");
    ASSERT_TRUE(guest_.client->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return watcher.client->InLobby() && guest_.client->InLobby(); }));
    // Joining shows that the room is still open after the guest's attempt.
    ASSERT_TRUE(watcher.client->JoinRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return watcher.client->InRoom(); })) << "the guest's close had no effect";

    // The host stays in the room throughout, so the watcher's second join is refused by a room
    // that still has a player in it.
    ASSERT_TRUE(host_.client->CloseRoom());
    ASSERT_TRUE(watcher.client->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return watcher.client->InLobby(); }));
    ASSERT_TRUE(watcher.client->JoinRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return watcher.Saw("failed 1 3"); }));
}

TEST_F(Authority, NothingReachesARoomFromOutsideIt) {
    auto& outsider = AddPlayer("Outsider");
    ASSERT_TRUE(RunUntil([&] { return outsider.client->InLobby(); }));
    // The object gives the room a real view number. The messages below then name views that exist,
    // and what stops them is that their sender is not in the room.
    ASSERT_TRUE(host_.client->CreateObject("PreSyncServer"));
    ASSERT_TRUE(RunUntil([&] { return guest_.objects.size() == 1; }));
    std::uint32_t view = guest_.objects[0].viewId;

    Forge(outsider, net::Call{kRaceView, CallTarget::all, "SendStartGame", {}});
    Forge(outsider, net::StreamItem{view, 1, {1, 2, 3}});
    Settle();
    EXPECT_TRUE(host_.calls.empty());
    EXPECT_TRUE(guest_.calls.empty());
    EXPECT_FALSE(guest_.client->ReadStream(view));
}

TEST_F(Authority, StreamsAndCallsGoOnlyThroughViewsTheSenderMayUse) {
    ASSERT_TRUE(host_.client->CreateObject("PreSyncServer"));
    ASSERT_TRUE(RunUntil([&] { return guest_.objects.size() == 1; }));
    std::uint32_t hostView = guest_.objects[0].viewId;

    // Two different refusals: a stream on a view that belongs to the host, and a call on a view
    // number that was never created. Each adds one to the forbidden count, which makes the 2
    // below.
    Forge(guest_, net::StreamItem{hostView, 1, {9}});
    Forge(guest_, net::Call{net::kFirstCreatedView + 5555, CallTarget::all, "SendImage", {}});
    Settle();
    EXPECT_FALSE(host_.client->ReadStream(hostView));
    EXPECT_TRUE(host_.calls.empty());
    EXPECT_EQ(relay_.relay().Stats().forbidden, 2u);
}

TEST_F(Authority, NothingCountsBeforeTheHello) {
    // A bare link has no client to introduce itself, so the relay gets these messages from a
    // connection that never said hello. Asking for the room list would normally bring an answer,
    // which makes the silence meaningful.
    auto link = relay_.Link();
    link->Open();
    link->Send(net::Encode(net::Call{kRaceView, CallTarget::all, "SendStartGame", {}}),
               net::Delivery::reliable);
    link->Send(net::Encode(net::ListRooms{}), net::Delivery::reliable);
    Settle();
    auto events = link->Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, net::TransportEvent::Kind::connected) << "no answer, only the connection";
    EXPECT_EQ(relay_.relay().Stats().forbidden, 2u);
}

}  // namespace
}  // namespace vantrek::test
