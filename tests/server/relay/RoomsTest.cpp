/*
 * Tests the life of rooms as clients see it: creating, joining by name or at random, listing,
 * closing, leaving and handing on the host. Requests return at once with whether the client
 * accepted them, while the relay's answer comes later as an event or a change of state. The tests
 * therefore assert the return value first and then wait with RunUntil for the outcome.
 */
#include "RelayFixture.h"

namespace vantrek::test {
namespace {

using net::Failure;
using net::Request;

// Gives the text that the fixture's requestFailed callback records, so that a refusal can be
// compared as an event.
std::string Failed(Request request, Failure failure) {
    return "failed " + std::to_string(int(request)) + " " + std::to_string(int(failure));
}

class Rooms : public RelayFixture {};

TEST_F(Rooms, TheCreatorHostsAndTheJoinerSeesBothNamesHostFirst) {
    auto& alice = AddPlayer("Alice");
    auto& bob = AddPlayer("Bob");
    MeetInRoom(alice, bob, "Track");

    EXPECT_TRUE(alice.client->IsHost());
    EXPECT_FALSE(bob.client->IsHost());
    EXPECT_EQ(bob.client->RoomName(), "Track");
    ASSERT_EQ(bob.client->PlayerCount(), 2);
    EXPECT_EQ(bob.client->Players()[0].name, "Alice");
    EXPECT_EQ(bob.client->Players()[1].name, "Bob");
    // The creator is told both "created" and "joined". Only the one already inside hears
    // "entered": Bob learns of Alice from the player list, not from an event.
    EXPECT_EQ(alice.events, (std::vector<std::string>{"connected", "created", "joined", "entered Bob"}));
    EXPECT_EQ(bob.events, (std::vector<std::string>{"connected", "joined"}));
}

TEST_F(Rooms, NamesAreUniqueAndUnnamedRoomsGetTheirOwn) {
    auto& alice = AddPlayer("Alice");
    auto& bob = AddPlayer("Bob");
    auto& carol = AddPlayer("Carol");
    ASSERT_TRUE(RunUntil([&] { return carol.client->InLobby(); }));
    ASSERT_TRUE(alice.client->CreateRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return alice.client->InRoom(); }));

    ASSERT_TRUE(bob.client->CreateRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return bob.Saw(Failed(Request::createRoom, Failure::nameTaken)); }));
    // A refused request puts the client back in the lobby, which is what lets Bob ask again below.
    EXPECT_TRUE(bob.client->InLobby());

    // An empty name leaves the naming to the relay. Two such rooms at once show that the names it
    // makes up differ.
    ASSERT_TRUE(bob.client->CreateRoom(""));
    ASSERT_TRUE(carol.client->CreateRoom(""));
    ASSERT_TRUE(RunUntil([&] { return bob.client->InRoom() && carol.client->InRoom(); }));
    EXPECT_FALSE(bob.client->RoomName().empty());
    EXPECT_NE(bob.client->RoomName(), carol.client->RoomName());
    EXPECT_NE(bob.client->RoomName(), "Track");
}

TEST_F(Rooms, AJoinThatTheRelayTurnsDownSaysWhy) {
    auto& alice = AddPlayer("Alice");
    auto& bob = AddPlayer("Bob");
    auto& carol = AddPlayer("Carol");
    auto& dave = AddPlayer("Dave");
    MeetInRoom(alice, bob, "Full");
    // MeetInRoom waited for Alice and Bob only, so the other two need a wait of their own before
    // they can send requests.
    ASSERT_TRUE(RunUntil([&] { return carol.client->InLobby() && dave.client->InLobby(); }));
    ASSERT_TRUE(carol.client->CreateRoom("Racing"));
    ASSERT_TRUE(RunUntil([&] { return carol.client->InRoom(); }));
    // Carol is alone, so "Racing" still has a free place and can be refused only for being closed,
    // not for being full.
    ASSERT_TRUE(carol.client->CloseRoom());

    struct Case {
        const char* room;
        Failure failure;
    };
    for (auto [room, failure] : {Case{"Nowhere", Failure::noRoom}, Case{"Full", Failure::roomFull},
                                 Case{"Racing", Failure::roomClosed}}) {
        SCOPED_TRACE(room);
        // Leaves just the answer to this round's join to be compared. In the first round it also
        // removes "connected".
        dave.events.clear();
        ASSERT_TRUE(dave.client->JoinRoom(room));
        // A request under way takes the client out of the lobby state although it has not entered
        // a room. The client is not serviced between the join and this check, so the answer cannot
        // have been taken in yet.
        EXPECT_FALSE(dave.client->InLobby()) << "a second request waits for the answer to the first";
        ASSERT_TRUE(RunUntil([&] { return !dave.events.empty(); }));
        EXPECT_EQ(dave.events, std::vector<std::string>{Failed(Request::joinRoom, failure)});
        // Being back in the lobby is also what allows the next round's join.
        EXPECT_TRUE(dave.client->InLobby());
    }
}

TEST_F(Rooms, JoinRandomFindsAnOpenRoomOrSaysThereIsNone) {
    auto& alice = AddPlayer("Alice");
    auto& bob = AddPlayer("Bob");
    ASSERT_TRUE(RunUntil([&] { return alice.client->InLobby() && bob.client->InLobby(); }));

    ASSERT_TRUE(bob.client->JoinRandomRoom());
    // A random join that finds nothing is reported through a callback of its own, not through
    // requestFailed, hence the different text.
    ASSERT_TRUE(RunUntil([&] { return bob.Saw("no random room"); }));

    ASSERT_TRUE(alice.client->CreateRoom(""));
    ASSERT_TRUE(RunUntil([&] { return alice.client->InRoom(); }));
    ASSERT_TRUE(bob.client->JoinRandomRoom());
    ASSERT_TRUE(RunUntil([&] { return bob.client->InRoom(); }));
    // Bob never gave a name, so equal names show that the search led him to Alice's room.
    EXPECT_EQ(bob.client->RoomName(), alice.client->RoomName());
}

TEST_F(Rooms, JoinRandomPassesOverClosedRooms) {
    auto& alice = AddPlayer("Alice");
    auto& bob = AddPlayer("Bob");
    ASSERT_TRUE(RunUntil([&] { return alice.client->InLobby() && bob.client->InLobby(); }));
    ASSERT_TRUE(alice.client->CreateRoom("Started"));
    ASSERT_TRUE(RunUntil([&] { return alice.client->InRoom(); }));
    ASSERT_TRUE(alice.client->CloseRoom());

    // The one room there is has a free place, so closing it is the only reason for the search to
    // come back empty.
    ASSERT_TRUE(bob.client->JoinRandomRoom());
    ASSERT_TRUE(RunUntil([&] { return bob.Saw("no random room"); }));
}

TEST_F(Rooms, TheLobbyListsRoomsThatCanStillBeEntered) {
    auto& alice = AddPlayer("Alice");
    auto& bob = AddPlayer("Bob");
    auto& carol = AddPlayer("Carol");
    auto& watcher = AddPlayer("Watcher");
    MeetInRoom(alice, bob, "Full");
    ASSERT_TRUE(carol.client->CreateRoom("Waiting"));
    ASSERT_TRUE(RunUntil([&] { return carol.client->InRoom(); }));

    // The list refreshes every second: wait for one made after both rooms stood as they stand now.
    const auto& rooms = watcher.client->Rooms();
    // `rooms` has to be a reference to the watcher's own list, so that each check sees the latest
    // refresh. The size is tested first because the list may be empty, when `rooms[0]` must not be
    // read. The 3000 ms limit leaves time for about three refreshes.
    ASSERT_TRUE(RunUntil([&] { return rooms.size() == 1 && rooms[0].name == "Waiting"; },
                         std::chrono::milliseconds(3000)))
        << rooms.size() << " rooms listed";
    // Carol waits alone in a room for two, so it is listed as 1 of 2, while "Full", at 2 of 2, is
    // left out.
    EXPECT_EQ(rooms[0].players, 1);
    EXPECT_EQ(rooms[0].maxPlayers, 2);
}

TEST_F(Rooms, LeavingTellsTheOtherAndTheHostPassesOn) {
    auto& alice = AddPlayer("Alice");
    auto& bob = AddPlayer("Bob");
    MeetInRoom(alice, bob);

    ASSERT_TRUE(alice.client->LeaveRoom());
    // The two events go to different clients, so the wait needs both before either side's state is
    // checked.
    ASSERT_TRUE(RunUntil([&] { return alice.Saw("left") && bob.Saw("other left Alice"); }));
    EXPECT_TRUE(alice.client->InLobby());
    // Alice created the room and was its host. Bob takes over as the one who remains, even with
    // nobody else there.
    EXPECT_TRUE(bob.client->IsHost());
    EXPECT_EQ(bob.client->PlayerCount(), 1);

    ASSERT_TRUE(bob.client->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return bob.Saw("left"); }));
    // Reads the relay's own count, which no client reports. Bob's "left" was awaited first, so the
    // relay has already dealt with his leaving, and a room without players is gone.
    EXPECT_EQ(relay_.relay().RoomCount(), 0u);
}

TEST_F(Rooms, RequestsOutOfPlaceAreRefusedAtOnce) {
    auto& alice = AddPlayer("Alice");
    // AddPlayer has called Connect, but nothing has been serviced since, so the client cannot be
    // in the lobby yet.
    EXPECT_FALSE(alice.client->CreateRoom("Early")) << "not connected yet";
    ASSERT_TRUE(RunUntil([&] { return alice.client->InLobby(); }));
    EXPECT_FALSE(alice.client->LeaveRoom());
    // Rooms take two players, so a request for 3 is refused by the client itself, as is the
    // 40-character name below.
    EXPECT_FALSE(alice.client->CreateRoom("Crowd", 3));
    EXPECT_FALSE(alice.client->CreateRoom(std::string(40, 'x')));
    // Accepted, which shows that the refusals above left no request pending.
    ASSERT_TRUE(alice.client->CreateRoom("Track"));
    EXPECT_FALSE(alice.client->JoinRandomRoom()) << "one room request at a time";
    ASSERT_TRUE(RunUntil([&] { return alice.client->InRoom(); }));
    // The earlier refusal was for a request still waiting. This one is for already being in a
    // room.
    EXPECT_FALSE(alice.client->JoinRoom("Other"));
}

}  // namespace
}  // namespace vantrek::test
