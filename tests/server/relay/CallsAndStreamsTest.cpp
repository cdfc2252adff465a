#include "RelayFixture.h"

#include <algorithm>
#include <map>

namespace vantrek::test {
namespace {

using net::CallTarget;

class CallsAndStreams : public RelayFixture {
  protected:
    void SetUp() override { MeetInRoom(host_, guest_); }

    TestPlayer& host_ = AddPlayer("Host");
    TestPlayer& guest_ = AddPlayer("Guest");
};

TEST_F(CallsAndStreams, EachTargetReachesWhomItNames) {
    struct Case {
        const char* what;
        bool fromHost;
        CallTarget target;
        // How many copies each player must receive, zero included, so a call that reaches too many
        // players fails as well.
        int toHost, toGuest;
    };
    const Case cases[] = {
        {"guest to host", false, CallTarget::host, 1, 0},
        {"guest to others", false, CallTarget::others, 1, 0},
        {"guest to all", false, CallTarget::all, 1, 1},
        {"host to host", true, CallTarget::host, 1, 0},
        {"host to others", true, CallTarget::others, 0, 1},
        {"host to all", true, CallTarget::all, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists keep growing over the life of a player, so they are emptied to make the counts
        // belong to this case alone.
        host_.calls.clear();
        guest_.calls.clear();
        auto& sender = c.fromHost ? host_ : guest_;
        ASSERT_TRUE(sender.client->Call(1, c.target, "SendSyncAvatar", {net::Bytes{1, 2, 3}}));
        // A fixed time, not a wait for the expected count: a wait would stop at the first copy and
        // miss a surplus one.
        RunFor(std::chrono::milliseconds(30));
        EXPECT_EQ(static_cast<int>(host_.calls.size()), c.toHost);
        EXPECT_EQ(static_cast<int>(guest_.calls.size()), c.toGuest);
        for (const auto* player : {&host_, &guest_}) {
            for (const auto& call : player->calls) {
                EXPECT_EQ(call.senderId, sender.client->PlayerId());
                EXPECT_EQ(call.arguments, std::vector<net::Argument>{net::Bytes({1, 2, 3})});
            }
        }
    }
}

TEST_F(CallsAndStreams, CallsArriveInTheOrderEachSenderSentThem) {
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(guest_.client->Call(1, CallTarget::all, "Step", {std::int32_t(i)}));
        // The host counts from 100 and the guest from 0, so a mixed-up sender would show as a jump
        // in the numbers.
        ASSERT_TRUE(host_.client->Call(1, CallTarget::all, "Step", {std::int32_t(100 + i)}));
    }
    // The target all includes the sender, so each player receives 40 calls of its own and 40 of
    // the other's.
    ASSERT_TRUE(RunUntil([&] { return host_.calls.size() == 80 && guest_.calls.size() == 80; }));
    for (const auto* player : {&host_, &guest_}) {
        // The calls are split by sender because the order between two senders is left open; just
        // the order within one is promised.
        std::map<std::uint32_t, std::vector<std::int32_t>> bySender;
        for (const auto& call : player->calls)
            bySender[call.senderId].push_back(std::get<std::int32_t>(call.arguments[0]));
        for (auto& [sender, steps] : bySender)
            EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    }
}

TEST_F(CallsAndStreams, CreatedObjectsAppearEverywhereWithTheirViewNumbers) {
    auto hostView = host_.client->CreateObject("PreSyncServer");
    auto guestView = guest_.client->CreateObject("PreSyncClient");
    // Each result may be empty when the client refuses, so both are checked before they are
    // dereferenced.
    ASSERT_TRUE(hostView && guestView);
    EXPECT_NE(*hostView, *guestView);
    // The creator hears of its own object too, so both lists reach two.
    ASSERT_TRUE(RunUntil([&] { return host_.objects.size() == 2 && guest_.objects.size() == 2; }));
    for (const auto* player : {&host_, &guest_}) {
        for (const auto& object : player->objects) {
            bool fromHost = object.ownerId == host_.client->PlayerId();
            EXPECT_EQ(object.viewId, fromHost ? *hostView : *guestView);
            EXPECT_EQ(object.templateName, fromHost ? "PreSyncServer" : "PreSyncClient");
        }
    }
}

TEST_F(CallsAndStreams, AnObjectMadeBeforeSomeoneJoinedIsMadeForThemToo) {
    // The guest leaves first so that the object is made while it is away.
    ASSERT_TRUE(guest_.client->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return guest_.client->InLobby(); }));
    auto view = host_.client->CreateObject("PreSyncServer");
    ASSERT_TRUE(view);
    // Waiting for the host's own copy makes sure that the object exists in the room before the
    // guest comes back.
    ASSERT_TRUE(RunUntil([&] { return host_.objects.size() == 1; }));
    ASSERT_TRUE(guest_.client->JoinRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return guest_.objects.size() == 1; }));
    // The late joiner gets the number the object was made with, not a new one; calls and streams
    // would otherwise miss it.
    EXPECT_EQ(guest_.objects[0].viewId, *view);
}

TEST_F(CallsAndStreams, TheNewestStreamItemWins) {
    auto view = host_.client->CreateObject("PreSyncServer");
    ASSERT_TRUE(view);
    ASSERT_TRUE(RunUntil([&] { return guest_.objects.size() == 1; }));
    // Written faster than the ticks go: only the last of a tick travels.
    ASSERT_TRUE(host_.client->WriteStream(*view, {1}));
    // No time passes between the two writes, so {2} replaces {1} before anything is sent.
    ASSERT_TRUE(host_.client->WriteStream(*view, {2}));
    std::optional<net::Bytes> item;
    // Reading takes the item away, so the condition stores it in the moment it appears; a second
    // read after the wait would find nothing.
    ASSERT_TRUE(RunUntil([&] { return (item = guest_.client->ReadStream(*view)).has_value(); }));
    EXPECT_EQ(*item, net::Bytes{2});
    RunFor(std::chrono::milliseconds(250));
    EXPECT_FALSE(guest_.client->ReadStream(*view)) << "an item is read once, and nothing new was written";
}

TEST_F(CallsAndStreams, OnlyOwnViewsStreamAndFramesStayWithinTheirSize) {
    auto view = host_.client->CreateObject("PreSyncServer");
    ASSERT_TRUE(view);
    EXPECT_FALSE(guest_.client->WriteStream(*view, {1})) << "not the guest's view";
    // The limit itself is still allowed and one byte more is not.
    EXPECT_TRUE(host_.client->WriteStream(*view, net::Bytes(net::kMaxStreamItemBytes, 1)));
    EXPECT_FALSE(host_.client->WriteStream(*view, net::Bytes(net::kMaxStreamItemBytes + 1, 1)));
}

TEST_F(CallsAndStreams, AnOversizedFrameFromAModifiedClientIsDroppedAndItsSenderRefused) {
    auto view = host_.client->CreateObject("PreSyncServer");
    ASSERT_TRUE(view);
    ASSERT_TRUE(RunUntil([&] { return guest_.objects.size() == 1; }));
    // The client refuses to send this; a modified one could.
    Forge(host_, net::StreamItem{*view, 1, net::Bytes(net::kMaxStreamItemBytes + 1, 1)});
    ASSERT_TRUE(RunUntil([&] { return guest_.Saw("other left Host"); }));
    EXPECT_FALSE(guest_.client->ReadStream(*view));
    EXPECT_EQ(relay_.relay().Stats().broken, 1u);
    ASSERT_FALSE(host_.events.empty());
    EXPECT_NE(
        host_.events.back().find("lost: the relay refused the connection: a message the relay cannot read"),
        std::string::npos)
        << host_.events.back();
}

TEST_F(CallsAndStreams, AFloodIsCutToThePlayersRate) {
    for (int i = 0; i < 1000; ++i)
        Forge(guest_, net::Call{1, CallTarget::host, "Spam", {}});
    RunFor(std::chrono::milliseconds(100));
    EXPECT_GT(relay_.relay().Stats().overRate, 0u);
    EXPECT_GT(guest_.client->DroppedByRelay(), 0u) << "the relay tells the sender";
    EXPECT_LT(host_.calls.size(), 400u);
    EXPECT_GT(host_.calls.size(), 100u) << "a burst passes";
}

}  // namespace
}  // namespace vantrek::test
