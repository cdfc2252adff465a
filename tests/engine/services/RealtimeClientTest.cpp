/*
 * Tests how the client handles late stream items, undecodable packets and a departing host,
 * without a network. Tests queue events on the transport, and the client works through them when
 * Service is called, so every check comes after a Service. The setup leaves the client in a room
 * as player 9, with player 7 as host.
 */
#include <gtest/gtest.h>

#include "engine/net/MessageCodec.h"
#include "engine/services/RealtimeClient.h"

// The client against a scripted relay: what arrives is exactly what the test hands over.
namespace vantrek {
namespace {

class ScriptedTransport : public net::ClientTransport {
  public:
    void Open() override { Arrive({net::TransportEvent::Kind::connected, {}, {}}); }
    void Send(const net::Bytes& packet, net::Delivery) override { sent.push_back(packet); }
    void Close() override {}
    // Hands over the queue and empties it in one step, so each event is delivered once.
    std::vector<net::TransportEvent> Poll() override { return std::exchange(pending, {}); }

    void Arrive(net::TransportEvent event) { pending.push_back(std::move(event)); }
    // Passes through the real encoder, so the client has to decode the packet as it would one from
    // the relay.
    void Arrive(const net::Message& message) {
        Arrive({net::TransportEvent::Kind::received, net::Encode(message), {}});
    }

    std::vector<net::TransportEvent> pending;
    std::vector<net::Bytes> sent;
};

class RealtimeClientTest : public testing::Test {
  protected:
    void SetUp() override {
        auto transport = std::make_unique<ScriptedTransport>();
        // Taken before the move. The client owns the transport from then on, so this pointer is
        // good only while the client lives.
        relay_ = transport.get();
        client_ = std::make_unique<RealtimeClient>(std::move(transport));
        ASSERT_TRUE(client_->Connect("v1.0", "Guest"));
        relay_->Arrive(net::Welcome{9});
        relay_->Arrive(net::RoomJoined{"Track", 7, 2, {{7, "Host"}, {9, "Guest"}}, {}});
        client_->Service();
        ASSERT_TRUE(client_->InRoom());
    }

    ScriptedTransport* relay_ = nullptr;
    std::unique_ptr<RealtimeClient> client_;
};

TEST_F(RealtimeClientTest, AStreamItemThatArrivesLateIsDropped) {
    // The third field gives the order and the payload repeats it. Item 3 comes after 5 and is
    // dropped. Item 4 is dropped as well, although 5 has been read by then, so the client must
    // remember the last number beyond the read.
    relay_->Arrive(net::StreamDelivered{7, 1700, 5, {5}});
    relay_->Arrive(net::StreamDelivered{7, 1700, 3, {3}});
    client_->Service();
    EXPECT_EQ(client_->ReadStream(1700), net::Bytes{5});
    relay_->Arrive(net::StreamDelivered{7, 1700, 4, {4}});
    client_->Service();
    EXPECT_FALSE(client_->ReadStream(1700));
}

TEST_F(RealtimeClientTest, ABrokenPacketFromTheRelayIsDroppedAndTheLinkKept) {
    std::vector<std::string> calls;
    client_->callbacks.remoteCall = [&](const RemoteCall& call) { calls.push_back(call.method); };
    // These bytes do not decode to a message. The valid call queued behind them must still get
    // through in the same Service.
    relay_->Arrive({net::TransportEvent::Kind::received, {250, 1, 2}, {}});
    relay_->Arrive(net::CallDelivered{7, 1, "SendStartGame", {}});
    client_->Service();
    EXPECT_EQ(calls, std::vector<std::string>{"SendStartGame"});
    EXPECT_TRUE(client_->InRoom());
}

TEST_F(RealtimeClientTest, TheHostPassesWhenTheHostLeaves) {
    std::vector<std::string> left;
    client_->callbacks.otherPlayerLeft = [&](const net::PlayerInfo& p) { left.push_back(p.name); };
    EXPECT_FALSE(client_->IsHost());
    // Names the player who left, then the new host: 9, this client.
    relay_->Arrive(net::PlayerLeft{7, 9});
    client_->Service();
    EXPECT_EQ(left, std::vector<std::string>{"Host"});
    EXPECT_TRUE(client_->IsHost());
    EXPECT_EQ(client_->PlayerCount(), 1);
}

}  // namespace
}  // namespace vantrek
