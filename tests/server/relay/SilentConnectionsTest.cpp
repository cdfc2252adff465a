#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "RawClient.h"
#include "UdpPlayers.h"
#include "engine/net/EnetClientTransport.h"
#include "engine/net/WebSocketClientTransport.h"
#include "server/relay/RelayServer.h"

// Connections that never become players, and players that fall silent, are dropped at the relay's
// deadlines, on both doors; the players around them are told and stay.
namespace vantrek::test {
namespace {

using namespace std::chrono_literals;

class SilentConnections : public testing::Test {
  protected:
    void SetUp() override {
        relay::RelayConfig config;
        config.deadlines = {.upgrade = 200ms, .hello = 200ms, .silence = 400ms};
        server_ = std::make_unique<relay::RelayServer>("127.0.0.1", 0, 0, config);
        thread_ = std::thread([this] { server_->Run(stop_); });
    }
    void TearDown() override {
        stop_ = true;
        thread_.join();
    }
    std::unique_ptr<net::ClientTransport> Link(bool browser) const {
        if (browser)
            return std::make_unique<net::WebSocketClientTransport>("127.0.0.1", *server_->WebSocketPort());
        return std::make_unique<net::EnetClientTransport>("127.0.0.1", server_->UdpPort());
    }

    std::unique_ptr<relay::RelayServer> server_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A TCP connection to the WebSocket door that sends nothing.
int IdleSocket(std::uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    timeval wait{3, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return fd;
}

TEST_F(SilentConnections, SocketsThatNeverUpgradeAreClosed) {
    std::vector<int> sockets;
    for (int i = 0; i < 50; ++i)
        sockets.push_back(IdleSocket(*server_->WebSocketPort()));
    for (int fd : sockets) {
        char byte = 0;
        // The relay's end closes: the read sees the end of the stream (or a reset), not the time-out.
        auto got = recv(fd, &byte, 1, 0);
        EXPECT_FALSE(got < 0 && errno == EAGAIN) << "still open after 3 s";
        EXPECT_LE(got, 0);
        close(fd);
    }
}

TEST_F(SilentConnections, ConnectionsThatSayNoHelloAreRefusedOnBothDoors) {
    for (bool browser : {false, true}) {
        SCOPED_TRACE(browser ? "WebSocket" : "UDP");
        RawClient silent(Link(browser));
        RawClient player(Link(browser));
        ASSERT_TRUE(player.PollUntil([&] { return player.connected(); }));
        player.Say(net::Hello{"v1.0", "Ann"});
        ASSERT_TRUE(silent.PollUntil([&] {
            player.Poll();
            return silent.closed();
        }));
        EXPECT_EQ(silent.Refusal(), "no hello within 200 ms");
        EXPECT_FALSE(player.closed());
        EXPECT_FALSE(player.Refusal());
    }
}

TEST_F(SilentConnections, ABrowserThatFallsSilentInARoomIsDroppedAndItsOpponentTold) {
    auto desktop = UdpPlayer(server_->UdpPort(), "Desk");
    RealtimeClient browser(Link(true));
    ASSERT_TRUE(browser.Connect("v1.0", "Web"));
    ASSERT_TRUE(
        ServeUntil({desktop.get(), &browser}, [&] { return desktop->InLobby() && browser.InLobby(); }));
    ASSERT_TRUE(browser.CreateRoom("Track"));
    ASSERT_TRUE(ServeUntil({desktop.get(), &browser}, [&] { return browser.InRoom(); }));
    ASSERT_TRUE(desktop->JoinRoom("Track"));
    ASSERT_TRUE(ServeUntil({desktop.get(), &browser}, [&] { return desktop->PlayerCount() == 2; }));
    std::vector<std::string> left;
    desktop->callbacks.otherPlayerLeft = [&](const net::PlayerInfo& p) { left.push_back(p.name); };

    // Its own pings come once a second, more than the deadline: the relay's keep it in.
    auto awake = std::chrono::steady_clock::now() + 1200ms;
    ServeUntil({desktop.get(), &browser}, [&] { return std::chrono::steady_clock::now() > awake; });
    ASSERT_TRUE(left.empty()) << "a browser that answers was dropped";

    // Its network is lost: it reads, answers and sends nothing more.
    ASSERT_TRUE(ServeUntil({desktop.get()}, [&] { return !left.empty(); }));
    EXPECT_EQ(left, std::vector<std::string>{"Web"});
    EXPECT_TRUE(desktop->IsHost());
}

}  // namespace
}  // namespace vantrek::test
