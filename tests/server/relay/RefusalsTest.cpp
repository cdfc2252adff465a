#include <gtest/gtest.h>

#include "RawClient.h"
#include "RelayFixture.h"

// What a connection that breaks the table's rules hears: the refusal with its reason, then the end of the
// link; and what a player over its rate is told.
namespace vantrek::test {
namespace {

using namespace std::chrono_literals;
using net::Hello;

const Hello kHello{"v1.0", "Ann"};

struct Unclean {
    std::string what;
    std::vector<net::Message> said;
    std::string field;  // named in the reason
};

TEST(Refusals, OverLongOrUncleanNamesAndVersionsAreRefusedWithTheFieldAndTheLinkClosed) {
    const Unclean cases[] = {
        {"a version of 17 bytes", {Hello{std::string(17, 'v'), "Ann"}}, "version"},
        {"a line break in a version", {Hello{"v1.0\n", "Ann"}}, "version"},
        {"a player name of 33 bytes", {Hello{"v1.0", std::string(33, 'a')}}, "playerName"},
        {"a line break in a player name", {Hello{"v1.0", "Ann\nBob"}}, "playerName"},
        {"a NUL in a player name", {Hello{"v1.0", std::string("Ann\0Bob", 7)}}, "playerName"},
        {"a room name of 33 bytes", {kHello, net::CreateRoom{std::string(33, 'r'), 2}}, "roomName"},
        {"a line break in a room name", {kHello, net::CreateRoom{"Track\r\n", 2}}, "roomName"},
        {"a NUL in the name of a room to join",
         {kHello, net::JoinRoom{std::string("Tr\0ack", 6)}},
         "roomName"},
    };
    relay::LoopbackRelay relay;
    for (const Unclean& c : cases) {
        SCOPED_TRACE(c.what);
        RawClient client(relay.Link());
        ASSERT_TRUE(client.PollUntil([&] { return client.connected(); }));
        for (const auto& message : c.said)
            client.Say(message);
        ASSERT_TRUE(client.PollUntil([&] { return client.closed(); })) << "the link is left open";
        auto reason = client.Refusal();
        ASSERT_TRUE(reason) << "closed without a word";
        EXPECT_NE(reason->find(c.field), std::string::npos) << *reason;
    }
    EXPECT_EQ(relay.relay().Stats().broken, std::size(cases));
}

TEST(Refusals, NamesOfThirtyTwoBytesAreWelcome) {
    relay::LoopbackRelay relay;
    RawClient client(relay.Link());
    ASSERT_TRUE(client.PollUntil([&] { return client.connected(); }));
    // Sixteen two-byte letters.
    std::string name;
    for (int i = 0; i < 16; ++i)
        name += "\xc3\xa9";
    client.Say(Hello{"v1.0", name});
    client.Say(net::CreateRoom{name, 2});
    ASSERT_TRUE(client.PollUntil([&] { return client.heard().size() >= 3; }));
    EXPECT_TRUE(std::holds_alternative<net::Welcome>(client.heard()[0]));
    ASSERT_TRUE(std::holds_alternative<net::RoomCreated>(client.heard()[1]));
    EXPECT_EQ(std::get<net::RoomCreated>(client.heard()[1]).roomName, name);
    EXPECT_FALSE(client.closed());
}

TEST(Refusals, AConnectionThatSaysNoHelloInTimeIsRefused) {
    relay::RelayConfig config;
    config.deadlines.hello = 100ms;
    relay::LoopbackRelay relay(config);
    RawClient silent(relay.Link());
    RawClient polite(relay.Link());
    polite.Say(kHello);
    ASSERT_TRUE(silent.PollUntil([&] { return silent.closed(); }));
    EXPECT_EQ(silent.Refusal(), "no hello within 100 ms");
    polite.PollUntil([] { return false; }, 100ms);
    EXPECT_FALSE(polite.closed());
    EXPECT_FALSE(polite.Refusal());
    EXPECT_EQ(relay.relay().Stats().silent, 1u);
}

std::uint32_t LastDropCount(const RawClient& client) {
    std::uint32_t dropped = 0;
    for (const auto& message : client.heard()) {
        if (const auto* throttled = std::get_if<net::Throttled>(&message)) dropped = throttled->dropped;
    }
    return dropped;
}

TEST(OverRate, APlayerIsToldHowManyOfItsCallsWereDroppedButNotOfItsStreamItems) {
    relay::LoopbackRelay relay;
    RawClient flooder(relay.Link());
    flooder.Say(kHello);
    flooder.Say(net::CreateRoom{"Flood", 2});
    flooder.Say(net::CreateObject{net::kFirstCreatedView, "PreSyncClient"});
    ASSERT_TRUE(flooder.PollUntil([&] {
        return !flooder.heard().empty() && std::holds_alternative<net::ObjectCreated>(flooder.heard().back());
    }));
    for (int i = 0; i < 1000; ++i)
        flooder.Say(net::Call{1, net::CallTarget::host, "Spam", {}});
    const auto& stats = relay.relay().Stats();
    ASSERT_TRUE(flooder.PollUntil([&] {
        return stats.overRate > 0 && LastDropCount(flooder) == stats.overRate;
    })) << stats.overRate
        << " dropped, " << LastDropCount(flooder) << " told";
    auto dropped = stats.overRate;

    // Stream items lost over the rate are replaced by the next; they are not reported.
    for (std::uint32_t tick = 1; tick <= 1000; ++tick)
        flooder.Say(net::StreamItem{net::kFirstCreatedView, tick, {1}});
    flooder.PollUntil([] { return false; }, 100ms);
    EXPECT_GT(stats.overRate, dropped);
    EXPECT_EQ(LastDropCount(flooder), dropped);
    EXPECT_FALSE(flooder.closed()) << "a flood is cut, not punished";
}

}  // namespace
}  // namespace vantrek::test
