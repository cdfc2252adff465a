#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/session/Modules.h"
#include "tests/game/multiplayer/RaceFixture.h"

namespace vantrek {
namespace {

using QuickMatch = test::RaceFixture;

TEST_F(QuickMatch, JoinsTheWaitingPlayerCountsDownAndTheHostStarts) {
    ASSERT_TRUE(peer.client->CreateRoom(""));
    ASSERT_TRUE(RunUntil([&] { return peer.client->InRoom(); }));
    GameObject* number = world.CreateObject("Number", &search->gameObject());
    Text* label = number->AddComponent<Text>();
    search->numLoading = number;
    search->CallStart();
    ASSERT_TRUE(RunUntil([&] { return client().InRoom() && client().PlayerCount() == 2; }));
    EXPECT_TRUE(RunUntil([&] { return peer.Received("SendNullAvatar"); }));

    std::vector<std::string> shown;
    ASSERT_TRUE(RunUntil([&] {
        if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
        return shown.back() == "0";
    }));
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    // This player is the guest: only the host's start counts, so nothing starts here.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(Modules::startViewOnline);
}

// The host saw the second player a moment sooner, so its "0" and its start come while the guest still
// counts: the guest counts on to its own "0" before it answers, and the race starts only then.
TEST_F(QuickMatch, TheGuestCountsToZeroBeforeAnsweringAHostWhoCountedDownFirst) {
    JoinPeer();
    GameObject* number = world.CreateObject("Number", &search->gameObject());
    Text* label = number->AddComponent<Text>();
    search->numLoading = number;
    search->CallStart();
    ASSERT_EQ(label->text, "3");
    ASSERT_TRUE(peer.client->CreateObject("PreSyncServer"));
    ASSERT_TRUE(peer.Call(net::CallTarget::others, "SendSyncServer"));

    std::vector<std::string> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
            return peer.Received("SendSyncClient");
        },
        std::chrono::seconds(10)));
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    ASSERT_TRUE(peer.Call(net::CallTarget::all, "SendStartGame"));
    ASSERT_TRUE(RunUntil([&] { return Modules::startViewOnline; }));
    EXPECT_FALSE(search->gameObject().activeSelf());
}

TEST_F(QuickMatch, WithNobodyWaitingItOpensARoomAndWaits) {
    search->CallStart();
    ASSERT_TRUE(RunUntil([&] { return client().InRoom(); }));
    EXPECT_TRUE(client().IsHost());
    EXPECT_EQ(Modules::listNamePlayer, (TextList{"Alice"}));
}

TEST_F(QuickMatch, ARoomAskedForBeforeTheCloseIsLeftButALobbyRoomIsKept) {
    search->CallStart();
    // Nobody waits, so the search asks for a room of its own; the player closes it before it comes.
    ASSERT_TRUE(RunUntil([&] { return search->roomAsked; }));
    search->ButtonCloseBox();
    ASSERT_TRUE(RunUntil([&] { return !search->roomAsked; }));
    RunFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(client().InRoom());

    // A room the lobby makes afterwards is the player's choice.
    ASSERT_TRUE(client().CreateRoom("Mine"));
    ASSERT_TRUE(RunUntil([&] { return client().InRoom(); }));
    RunFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(client().InRoom());
}

TEST_F(QuickMatch, KeepsAskingUntilTheClientCanSend) {
    client().Disconnect();
    search->CallStart();
    ASSERT_TRUE(RunUntil([&] { return client().IsConnected(); }));
    EXPECT_TRUE(RunUntil([&] { return client().InRoom(); }));
}

// Both searched when no room was open, so each opened one: the one waiting longer alone goes back to
// searching and finds the other.
TEST_F(QuickMatch, TwoPlayersWhoEachOpenedARoomStillMeet) {
    search->minWaitAlone = search->maxWaitAlone = 2;
    search->CallStart();
    ASSERT_TRUE(RunUntil([&] { return client().InRoom(); }));
    const std::string own = client().RoomName();
    ASSERT_TRUE(peer.client->CreateRoom("Other"));
    ASSERT_TRUE(RunUntil([&] { return peer.client->InRoom(); }));
    ASSERT_TRUE(RunUntil([&] { return peer.client->PlayerCount() == 2 && client().PlayerCount() == 2; },
                         std::chrono::seconds(5)));
    EXPECT_EQ(client().RoomName(), "Other");
    EXPECT_NE(own, "Other");
    EXPECT_TRUE(search->gameObject().activeSelf());
}

}  // namespace
}  // namespace vantrek
