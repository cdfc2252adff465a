#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>

#include "engine/net/MessageCodec.h"
#include "server/relay/Relay.h"
#include "server/relay/ServiceLoop.h"
#include "tests/support/LoggedErrors.h"

// A failure while one peer's packet is handled, or in a pass of a relay thread, costs that peer or that
// pass, never the relay.
namespace vantrek::test {
namespace {

using relay::PeerId;

// A transport whose link to one peer fails with an exception, as a send can when memory runs out.
class FailingOutput : public relay::RelayOutput {
  public:
    explicit FailingOutput(PeerId failing) : failing_(failing) {}
    void Send(PeerId peer, const net::Bytes& packet, net::Delivery) override {
        if (peer == failing_) throw std::runtime_error("no memory left for the packet");
        heard[peer].push_back(*net::Decode(packet, net::Origin::relay).message);
    }
    void Disconnect(PeerId peer) override { dropped.push_back(peer); }

    std::map<PeerId, std::vector<net::Message>> heard;
    std::vector<PeerId> dropped;

  private:
    PeerId failing_;
};

void Say(relay::Relay& relay, PeerId peer, const net::Message& message) {
    relay.Received(peer, net::Encode(message), relay::Relay::Clock::now());
}

TEST(Faults, APacketWhoseHandlingThrowsDropsItsSenderAndTheRelayGoesOn) {
    FailingOutput output(2);
    relay::Relay relay(output);
    auto now = relay::Relay::Clock::now();
    for (PeerId peer : {1, 2, 3})
        relay.Connected(peer, now);
    Say(relay, 1, net::Hello{"v1.0", "Host"});
    Say(relay, 1, net::CreateRoom{"Track", 2});
    {
        ExpectLoggedError expected("dropped player 2, whose Hello failed: no memory left for the packet");
        Say(relay, 2, net::Hello{"v1.0", "Doomed"});
    }
    EXPECT_EQ(output.dropped, std::vector<PeerId>{2});
    EXPECT_EQ(relay.Stats().faults, 1u);
    Say(relay, 2, net::Hello{"v1.0", "Doomed"});
    EXPECT_EQ(relay.Stats().faults, 1u) << "a dropped peer is read no more";

    Say(relay, 3, net::Hello{"v1.0", "Guest"});
    Say(relay, 3, net::JoinRoom{"Track"});
    ASSERT_FALSE(output.heard[3].empty());
    EXPECT_TRUE(std::holds_alternative<net::RoomJoined>(output.heard[3].back()));
    relay.Disconnected(2);
    EXPECT_EQ(relay.RoomCount(), 1u);
}

TEST(Faults, AThreadWhosePassesThrowLogsThemAndServesOn) {
    std::atomic<bool> stop{false};
    int passes = 0;
    ExpectLoggedError expected("relay: relay-test failed and goes on: the socket broke");
    relay::ServeUntil(stop, "relay-test", [&] {
        if (++passes < 5) throw std::runtime_error("the socket broke");
        stop = true;
    });
    EXPECT_EQ(passes, 5);
    EXPECT_EQ(expected.count(), 1) << "the ones after the first wait for the next line, a second on";
}

}  // namespace
}  // namespace vantrek::test
