/*
 * Checks which names may enter a room's list and whose calls are obeyed. Table tests cover
 * trimming, validity and the joining and splitting of the list without any room. The others put
 * both players in a room and send calls through the peer, or hand them straight to the race
 * component to bypass the relay, then look at the name list, the room state and the calls that
 * reached the peer.
 */
#include <gtest/gtest.h>

#include "game/multiplayer/OnlineNames.h"
#include "game/session/Modules.h"
#include "tests/game/multiplayer/RaceFixture.h"

namespace vantrek {
namespace {

using test::RaceFixture;

TEST(OnlineNames, ANameIsTrimmedAndHoldsOnlyWhatSurvivesSavingAndTheList) {
    struct Case {
        const char* typed;
        const char* trimmed;
        bool valid;
    };
    // The length limit is shown by the last two rows: 26 small letters plus A to F make 32 and
    // pass, and one more letter makes 33 and fails.
    const Case cases[] = {
        {"Play123", "Play123", true},
        {"  Rider7 \t", "Rider7", true},
        {"    ", "", false},                        // only spaces
        {"Two words", "Two words", false},          // the stored alphabet has no space
        {"Bob;Eve", "Bob;Eve", false},              // would split the room's name list
        {"J\xC3\xBCrgen", "J\xC3\xBCrgen", false},  // a letter outside the stored alphabet
        {"abcdefghijklmnopqrstuvwxyzABCDEF", "abcdefghijklmnopqrstuvwxyzABCDEF", true},
        {"abcdefghijklmnopqrstuvwxyzABCDEFG", "abcdefghijklmnopqrstuvwxyzABCDEFG", false},  // 33
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnlineNames::Trim(c.typed), c.trimmed) << c.typed;
        // Validity is judged on the trimmed name, so spaces around a name do no harm while a space
        // inside it does.
        EXPECT_EQ(OnlineNames::IsValid(OnlineNames::Trim(c.typed)), c.valid) << c.typed;
    }
}

TEST(NameList, JoinsWithTheSeparatorAndSplitsBack) {
    EXPECT_EQ(NetworkMagnager::ImportDataArray({"Alice", "Bob"}, ";"), "Alice;Bob");
    // A single name carries no separator, so splitting it back yields one entry and no empty one.
    EXPECT_EQ(NetworkMagnager::ImportDataArray({"Alice"}, ";"), "Alice");
    EXPECT_EQ(NetworkMagnager::ExportDataArray("Alice;Bob", ";"), (std::vector<std::string>{"Alice", "Bob"}));
    EXPECT_EQ(NetworkMagnager::ExportDataArray("Alice", ";"), (std::vector<std::string>{"Alice"}));
}

using RaceAuthority = RaceFixture;

TEST_F(RaceAuthority, TheHostListsTheGuestOnceAndBothHoldTheHostFirst) {
    HostWithPeer();
    EXPECT_EQ(Modules::listNamePlayer, (TextList{"Alice", "Bob"}));
    // The loop keeps the latest list sent. The pointer refers into the peer's recorded calls, so
    // it must be read before another step can add to them.
    const RemoteCall* list = nullptr;
    for (const RemoteCall& call : peer.calls)
        if (call.method == "SendJoinRoom") list = &call;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::get<std::string>(list->arguments[0]), "Alice;Bob");

    // A second request from the same guest does not grow the list.
    race->OnRemoteCall(
        {peer.client->PlayerId(), NetworkMagnager::kRaceView, "AskJoinRoom", {std::string("Mallory")}});
    // The request came from the same player id under a new name, so what counts is who asks, not
    // the name given.
    EXPECT_EQ(Modules::listNamePlayer, (TextList{"Alice", "Bob"}));
}

TEST_F(RaceAuthority, AGuestsNameWithTheSeparatorIsRefused) {
    ASSERT_TRUE(client().CreateRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return client().InRoom(); }));
    ASSERT_TRUE(peer.client->JoinRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return client().PlayerCount() == 2; }));
    // Joined into the list, this name would give "Alice;Bob;Alice", which splits into three
    // players instead of two.
    ASSERT_TRUE(peer.Call(net::CallTarget::host, "AskJoinRoom", {std::string("Bob;Alice")}));
    // A refusal sends no answer, so the test can only let time pass and then look.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Modules::listNamePlayer, (TextList{"Alice"}));
    EXPECT_FALSE(peer.Received("SendJoinRoom"));
}

// What only the host may say, said by the guest: the relay drops it, and the client does not obey it
// either when it gets through (told here straight to the race component, as a modified relay could).
TEST_F(RaceAuthority, TheHostsCallsFromTheGuestAreIgnored) {
    HostWithPeer();
    const std::uint32_t guest = peer.client->PlayerId();
    const RemoteCall forged[] = {
        {guest, NetworkMagnager::kRaceView, "SendKickPlayer", {std::string("Alice")}},
        {guest, NetworkMagnager::kRaceView, "SendJoinRoom", {std::string("Mallory;Eve")}},
        {guest, NetworkMagnager::kRaceView, "SendSyncServer", {}},
        {guest, NetworkMagnager::kRaceView, "SendStartGame", {}},
    };
    for (const RemoteCall& call : forged)
        race->OnRemoteCall(call);
    RunFor(std::chrono::milliseconds(100));
    // Each check answers one forged call: the kick would end the stay in the room, the list would
    // be replaced, the start would set the online flag, and the server's sync would be answered
    // with SendSyncClient.
    EXPECT_TRUE(client().InRoom());
    EXPECT_EQ(Modules::listNamePlayer, (TextList{"Alice", "Bob"}));
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_FALSE(peer.Received("SendSyncClient"));
}

TEST_F(RaceAuthority, TheHostsKickSendsTheNamedGuestAwayAndNoOneElse) {
    JoinPeer();
    // The kick goes to the whole room and carries a name, so a receiver has to compare it with its
    // own. A stranger's name comes first to show that it has no effect.
    ASSERT_TRUE(peer.Call(net::CallTarget::others, "SendKickPlayer", {std::string("Somebody")}));
    RunFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(client().InRoom());

    ASSERT_TRUE(peer.Call(net::CallTarget::others, "SendKickPlayer", {std::string("Alice")}));
    EXPECT_TRUE(RunUntil([&] { return !client().InRoom(); }));
    // Leaving also empties the name list and hides the search box, so nothing of the old room
    // stays behind.
    EXPECT_TRUE(Modules::listNamePlayer.empty());
    EXPECT_FALSE(search->gameObject().activeSelf());
}

TEST_F(RaceAuthority, TheKickNamesTheSecondPlayer) {
    HostWithPeer();
    race->KickPlayer();
    ASSERT_TRUE(RunUntil([&] { return peer.Received("SendKickPlayer"); }));
    // The host is first in the list, so the second entry is the guest.
    EXPECT_EQ(std::get<std::string>(peer.calls.back().arguments[0]), "Bob");
    // The relay removes the guest itself.
    EXPECT_TRUE(RunUntil([&] { return !peer.client->InRoom(); }));
}

}  // namespace
}  // namespace vantrek
