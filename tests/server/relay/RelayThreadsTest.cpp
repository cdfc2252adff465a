#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <thread>

#include "UdpPlayers.h"
#include "engine/net/WebSocketClientTransport.h"
#include "engine/services/RealtimeClient.h"
#include "server/relay/EnetRelayHost.h"
#include "server/relay/RelayServer.h"

// The relay serving UDP from several threads at once, over 127.0.0.1.
namespace vantrek::test {
namespace {

using namespace std::chrono_literals;

// One relay, two ENet hosts each served by a thread of its own. The hosts listen on ports of their own,
// so that a test decides which thread a player belongs to; one thread can be held up.
class TwoThreadRelay : public testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            hosts_[i] = std::make_unique<relay::EnetRelayHost>(hub_, "127.0.0.1", 0);
            threads_[i] = std::thread([this, i] {
                while (!stop_) {
                    if (held_[i]) {
                        std::this_thread::sleep_for(1ms);
                        continue;
                    }
                    std::lock_guard serving(serving_[i]);
                    hosts_[i]->Service(2);
                }
            });
        }
    }
    void TearDown() override {
        stop_ = true;
        for (auto& thread : threads_)
            thread.join();
    }
    // Holds thread `i` up, once its pass is over, for as long as this lives.
    struct HeldUp {
        HeldUp(std::atomic<bool>& held, std::mutex& serving) : held_(held) {
            held_ = true;
            serving_ = std::unique_lock(serving);
        }
        ~HeldUp() {
            serving_.unlock();
            held_ = false;
        }
        std::atomic<bool>& held_;
        std::unique_lock<std::mutex> serving_;
    };
    HeldUp HoldUp(int i) { return HeldUp(held_[i], serving_[i]); }

    // A player of thread `i`, with the calls it hears written down.
    RealtimeClient& Player(int i, const std::string& name) {
        players_.push_back(UdpPlayer(hosts_[i]->Port(), name));
        auto& heard = heard_[players_.back().get()];
        players_.back()->callbacks.remoteCall = [&heard](const RemoteCall& call) {
            heard.push_back(call.method +
                            (call.arguments.empty() ? "" : " " + std::get<std::string>(call.arguments[0])));
        };
        return *players_.back();
    }
    bool Run(const std::function<bool()>& done) {
        std::vector<RealtimeClient*> all;
        for (auto& player : players_)
            all.push_back(player.get());
        return ServeUntil(all, done);
    }
    void Meet(RealtimeClient& host, RealtimeClient& guest) {
        ASSERT_TRUE(Run([&] { return host.InLobby() && guest.InLobby(); }));
        ASSERT_TRUE(host.CreateRoom("Track"));
        ASSERT_TRUE(Run([&] { return host.InRoom(); }));
        ASSERT_TRUE(guest.JoinRoom("Track"));
        ASSERT_TRUE(Run([&] { return guest.InRoom() && host.PlayerCount() == 2; }));
    }
    std::vector<std::string>& Heard(RealtimeClient& player) { return heard_[&player]; }

    // Bursts well beyond a player's usual rate, so that a held-up thread's mailbox fills.
    relay::RelayHub hub_{relay::RelayConfig{std::string(net::kGameVersion), {10'000, 10'000, 1e8, 1e8}}};
    std::unique_ptr<relay::EnetRelayHost> hosts_[2];
    std::mutex serving_[2];
    std::atomic<bool> held_[2] = {false, false};
    std::thread threads_[2];
    std::atomic<bool> stop_{false};
    std::vector<std::unique_ptr<RealtimeClient>> players_;
    std::map<RealtimeClient*, std::vector<std::string>> heard_;
};

TEST_F(TwoThreadRelay, PlayersOfDifferentThreadsMeetCallAndStream) {
    auto& host = Player(0, "Host");
    auto& guest = Player(1, "Guest");
    Meet(host, guest);
    EXPECT_TRUE(host.IsHost());

    std::vector<std::uint32_t> guestSees;
    guest.callbacks.objectCreated = [&](const net::ObjectInfo& object) {
        guestSees.push_back(object.viewId);
    };
    ASSERT_TRUE(host.Call(1, net::CallTarget::others, "SendStartGame"));
    auto hostView = host.CreateObject("PreSyncServer");
    auto guestView = guest.CreateObject("PreSyncClient");
    ASSERT_TRUE(hostView && guestView);
    ASSERT_TRUE(Run([&] { return !Heard(guest).empty() && guestSees.size() == 2; }));
    EXPECT_EQ(Heard(guest), std::vector<std::string>{"SendStartGame"});
    EXPECT_NE(std::find(guestSees.begin(), guestSees.end(), *hostView), guestSees.end());

    // Each thread's player only has a link to its own thread's socket: a frame that left through the
    // other thread would never arrive.
    std::optional<net::Bytes> atGuest, atHost;
    ASSERT_TRUE(Run([&] {
        host.WriteStream(*hostView, net::Bytes(3000, 1));
        guest.WriteStream(*guestView, net::Bytes(3000, 2));
        if (!atGuest) atGuest = guest.ReadStream(*hostView);
        if (!atHost) atHost = host.ReadStream(*guestView);
        return atGuest && atHost;
    }));
    EXPECT_EQ(*atGuest, net::Bytes(3000, 1));
    EXPECT_EQ(*atHost, net::Bytes(3000, 2));

    std::vector<std::string> left;
    host.callbacks.otherPlayerLeft = [&](const net::PlayerInfo& p) { left.push_back(p.name); };
    ASSERT_TRUE(guest.LeaveRoom());
    ASSERT_TRUE(Run([&] { return !left.empty(); }));
    EXPECT_EQ(left, std::vector<std::string>{"Guest"});
}

TEST_F(TwoThreadRelay, NothingIsLostOrReorderedWhileAThreadIsHeldUp) {
    auto& host = Player(0, "Host");
    auto& guest = Player(1, "Guest");
    Meet(host, guest);
    // Two bursts, the second of shorter calls into the letters the first one left: each must arrive whole.
    for (auto [count, text] : {std::pair{300, std::string(400, 'x')}, std::pair{50, std::string("y")}}) {
        Heard(host).clear();
        Heard(guest).clear();
        std::vector<std::string> sent;
        {
            auto held = HoldUp(1);
            for (int i = 0; i < count; ++i) {
                sent.push_back("Lap " + std::to_string(i) + text);
                ASSERT_TRUE(host.Call(1, net::CallTarget::all, "Lap", {std::to_string(i) + text}));
            }
            // The host hears its own calls back once its thread has handled all of them; the guest's
            // wait meanwhile for the held-up thread.
            ASSERT_TRUE(Run([&] { return Heard(host).size() == sent.size(); }));
            EXPECT_TRUE(Heard(guest).empty());
        }
        ASSERT_TRUE(Run([&] { return Heard(guest).size() >= sent.size(); }));
        EXPECT_EQ(Heard(guest), sent);
    }
}

TEST_F(TwoThreadRelay, BothPlayersHearCallsToAllInOneOrder) {
    auto& host = Player(0, "Host");
    auto& guest = Player(1, "Guest");
    Meet(host, guest);
    for (int round = 0; round < 3; ++round) {
        std::string r = std::to_string(round);
        {
            // The host's call reaches the relay first and waits for the guest's thread; the guest's own
            // call then reaches that thread, which must not answer it ahead of the host's.
            auto held = HoldUp(1);
            ASSERT_TRUE(host.Call(1, net::CallTarget::all, "Host", {r}));
            ASSERT_TRUE(Run([&] { return Heard(host).size() == std::size_t(2 * round + 1); }));
            ASSERT_TRUE(guest.Call(1, net::CallTarget::all, "Guest", {r}));
            for (int i = 0; i < 20; ++i)
                guest.Service();
        }
        ASSERT_TRUE(Run([&] {
            return Heard(host).size() == std::size_t(2 * round + 2) &&
                   Heard(guest).size() == std::size_t(2 * round + 2);
        }));
    }
    EXPECT_EQ(Heard(guest), Heard(host));
    EXPECT_EQ(Heard(host).front(), "Host 0");
}

TEST(RelayHostSockets, NewcomersBeyondTheFirstSlotsAreAllAnswered) {
    // ENet is shown only the slots its players need; a crowd arriving at once must still all get in.
    relay::RelayHub hub;
    relay::EnetRelayHost host(hub, "127.0.0.1", 0, 1);
    std::atomic<bool> stop{false};
    std::thread serving([&] {
        while (!stop)
            host.Service(2);
    });
    std::vector<std::unique_ptr<RealtimeClient>> crowd;
    std::vector<RealtimeClient*> all;
    for (int i = 0; i < 150; ++i) {
        crowd.push_back(UdpPlayer(host.Port(), "P" + std::to_string(i)));
        all.push_back(crowd.back().get());
    }
    bool inLobby = ServeUntil(all, [&] {
        return std::all_of(all.begin(), all.end(), [](RealtimeClient* c) { return c->InLobby(); });
    });
    stop = true;
    serving.join();
    EXPECT_TRUE(inLobby);
}

// The relay program's server: two UDP threads on one port, and the WebSocket door.
class ThreadedRelayServer : public testing::Test {
  protected:
    void SetUp() override {
        server_ = std::make_unique<relay::RelayServer>("127.0.0.1", 0, 0);
        running_ = std::thread([this] { server_->Run(stop_); });
    }
    void TearDown() override { Stop(); }
    void Stop() {
        stop_ = true;
        if (running_.joinable()) running_.join();
    }

    std::unique_ptr<relay::RelayServer> server_;
    std::atomic<bool> stop_{false};
    std::thread running_;
};

TEST_F(ThreadedRelayServer, PlayersSpreadOverItsThreadsAllMeetAndStream) {
    // Each player has a socket of its own, which the kernel hands to one thread or the other.
    constexpr int kRooms = 6;
    std::vector<std::unique_ptr<RealtimeClient>> players;
    std::vector<RealtimeClient*> all;
    for (int i = 0; i < 2 * kRooms; ++i) {
        players.push_back(UdpPlayer(server_->UdpPort(), "P" + std::to_string(i)));
        all.push_back(players.back().get());
    }
    auto every = [&](auto test) { return [&, test] { return std::all_of(all.begin(), all.end(), test); }; };
    ASSERT_TRUE(ServeUntil(all, every([](RealtimeClient* c) { return c->InLobby(); })));
    for (int r = 0; r < kRooms; ++r)
        ASSERT_TRUE(all[2 * r]->CreateRoom("Room" + std::to_string(r)));
    ASSERT_TRUE(ServeUntil(all, [&] {
        for (int r = 0; r < kRooms; ++r)
            if (!all[2 * r]->InRoom()) return false;
        return true;
    }));
    for (int r = 0; r < kRooms; ++r)
        ASSERT_TRUE(all[2 * r + 1]->JoinRoom("Room" + std::to_string(r)));
    ASSERT_TRUE(
        ServeUntil(all, every([](RealtimeClient* c) { return c->InRoom() && c->PlayerCount() == 2; })));

    std::vector<std::uint32_t> views;
    for (auto* player : all)
        views.push_back(player->CreateObject("PreSyncServer").value_or(0));
    std::vector<std::optional<net::Bytes>> received(all.size());
    ASSERT_TRUE(ServeUntil(all, [&] {
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i]->WriteStream(views[i], net::Bytes(3000, static_cast<std::uint8_t>(i)));
            if (!received[i]) received[i] = all[i]->ReadStream(views[i ^ 1]);
        }
        return std::all_of(received.begin(), received.end(), [](const auto& r) { return r.has_value(); });
    }));
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(*received[i], net::Bytes(3000, static_cast<std::uint8_t>(i ^ 1))) << "player " << i;
}

TEST_F(ThreadedRelayServer, StoppingWithPlayersConnectedTellsThemAll) {
    auto desktop = UdpPlayer(server_->UdpPort(), "Desk");
    auto other = UdpPlayer(server_->UdpPort(), "Desk2");
    auto browser = std::make_unique<RealtimeClient>(
        std::make_unique<net::WebSocketClientTransport>("127.0.0.1", *server_->WebSocketPort()));
    ASSERT_TRUE(browser->Connect("v1.0", "Web"));
    std::vector<RealtimeClient*> all = {desktop.get(), other.get(), browser.get()};
    ASSERT_TRUE(
        ServeUntil(all, [&] { return desktop->InLobby() && other->InLobby() && browser->InLobby(); }));
    ASSERT_TRUE(browser->CreateRoom("Mixed"));
    ASSERT_TRUE(ServeUntil(all, [&] { return browser->InRoom(); }));
    ASSERT_TRUE(desktop->JoinRoom("Mixed"));
    ASSERT_TRUE(ServeUntil(all, [&] { return desktop->InRoom() && browser->PlayerCount() == 2; }));

    std::vector<std::string> lost;
    for (auto* client : all)
        client->callbacks.connectionLost = [&lost](const std::string& why) { lost.push_back(why); };
    Stop();
    server_.reset();
    ASSERT_TRUE(ServeUntil(all, [&] { return lost.size() == all.size(); }));
    for (auto* client : all)
        EXPECT_FALSE(client->IsConnected());
}

TEST(RelayServerPort, APortThatIsHeldIsRefused) {
    // Threads share their port through SO_REUSEPORT; a second relay of the same user must not quietly
    // join a first one's port and take half of its players into rooms of its own.
    relay::RelayServer first("127.0.0.1", 0, std::nullopt);
    EXPECT_THROW(relay::RelayServer("127.0.0.1", first.UdpPort(), std::nullopt), std::runtime_error);

    int plain = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof where;
    ASSERT_EQ(bind(plain, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(getsockname(plain, reinterpret_cast<sockaddr*>(&where), &size), 0);
    EXPECT_THROW(relay::RelayServer("127.0.0.1", ntohs(where.sin_port), std::nullopt), std::runtime_error);
    close(plain);
}

}  // namespace
}  // namespace vantrek::test
