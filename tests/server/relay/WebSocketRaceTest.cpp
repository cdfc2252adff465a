/*
 * Checks that players on two different transports share one relay, from the lobby through a race
 * to one of them leaving. The relay runs on a thread of its own, while the test's thread services
 * both clients inside RunUntil. A request therefore has to be followed by RunUntil before its
 * effect can be expected.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/net/EnetClientTransport.h"
#include "engine/net/WebSocketClientTransport.h"
#include "engine/services/RealtimeClient.h"
#include "server/relay/RelayServer.h"

// A browser's player (WebSocket) races a desktop player (UDP) through one relay on 127.0.0.1.
namespace vantrek::test {
namespace {

using namespace std::chrono_literals;

class WebSocketRace : public testing::Test {
  protected:
    void SetUp() override {
        // Port 0 lets the system choose free ports, which are read back from the server for the
        // two clients.
        server_ = std::make_unique<relay::RelayServer>("127.0.0.1", 0, 0);
        thread_ = std::thread([this] { server_->Run(stop_); });
        desktop_ = std::make_unique<RealtimeClient>(
            std::make_unique<net::EnetClientTransport>("127.0.0.1", server_->UdpPort()));
        browser_ = std::make_unique<RealtimeClient>(
            std::make_unique<net::WebSocketClientTransport>("127.0.0.1", *server_->WebSocketPort()));
    }
    void TearDown() override {
        // The flag must be set before the join, or Run would not end and the join would wait
        // forever.
        stop_ = true;
        thread_.join();
    }
    bool RunUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            for (auto* client : {desktop_.get(), browser_.get()})
                client->Service();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    std::unique_ptr<relay::RelayServer> server_;
    // Atomic because the test's thread sets it while the relay's thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::unique_ptr<RealtimeClient> desktop_;
    std::unique_ptr<RealtimeClient> browser_;
};

TEST_F(WebSocketRace, ABrowserAndADesktopPlayerRaceInOneRoom) {
    ASSERT_TRUE(desktop_->Connect("v1.0", "Desk"));
    ASSERT_TRUE(browser_->Connect("v1.0", "Web"));
    ASSERT_TRUE(RunUntil([&] { return desktop_->InLobby() && browser_->InLobby(); }));
    ASSERT_TRUE(browser_->CreateRoom(""));
    // The room has to exist before the desktop player asks for a random one.
    ASSERT_TRUE(RunUntil([&] { return browser_->InRoom(); }));
    ASSERT_TRUE(desktop_->JoinRandomRoom());
    ASSERT_TRUE(RunUntil([&] { return desktop_->InRoom() && browser_->PlayerCount() == 2; }));
    EXPECT_TRUE(browser_->IsHost());

    std::vector<std::string> heard;
    // The callbacks are set before the call and the objects are made, so none is missed. They
    // refer to locals of this test, so the clients must not be serviced after it returns.
    desktop_->callbacks.remoteCall = [&](const RemoteCall& call) { heard.push_back(call.method); };
    std::vector<std::uint32_t> desktopSees;
    desktop_->callbacks.objectCreated = [&](const net::ObjectInfo& o) { desktopSees.push_back(o.viewId); };
    ASSERT_TRUE(browser_->Call(1, net::CallTarget::all, "SendStartGame"));
    auto browserView = browser_->CreateObject("PreSyncServer");
    auto desktopView = desktop_->CreateObject("PreSyncClient");
    ASSERT_TRUE(browserView && desktopView);
    // Two objects, because a client is also told of the one it created itself.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 1 && desktopSees.size() == 2; }));

    // Both stream live views at once; each sees the other's.
    std::optional<net::Bytes> atDesktop, atBrowser;
    // Each side writes again on every turn until both have read something, and keeps its first
    // read. The fill values 1 and 2 tell the two streams apart.
    ASSERT_TRUE(RunUntil([&] {
        browser_->WriteStream(*browserView, net::Bytes(3000, 1));
        desktop_->WriteStream(*desktopView, net::Bytes(3000, 2));
        if (!atDesktop) atDesktop = desktop_->ReadStream(*browserView);
        if (!atBrowser) atBrowser = browser_->ReadStream(*desktopView);
        return atDesktop && atBrowser;
    }));
    EXPECT_EQ(*atDesktop, net::Bytes(3000, 1));
    EXPECT_EQ(*atBrowser, net::Bytes(3000, 2));

    // The browser's run crashes first: it leaves, and the desktop player is told.
    std::vector<std::string> left;
    desktop_->callbacks.otherPlayerLeft = [&](const net::PlayerInfo& p) { left.push_back(p.name); };
    ASSERT_TRUE(browser_->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return !left.empty(); }));
    EXPECT_EQ(left, std::vector<std::string>{"Web"});
    // The host has left, so the role passes to the player who remains.
    EXPECT_TRUE(desktop_->IsHost());
}

TEST_F(WebSocketRace, ABrowserOfAnotherVersionIsRefusedToo) {
    std::string reason;
    browser_->callbacks.connectionLost = [&](const std::string& why) { reason = why; };
    // Connect still returns true here; the refusal arrives later through connectionLost.
    ASSERT_TRUE(browser_->Connect("v2.0", "Web"));
    ASSERT_TRUE(RunUntil([&] { return !reason.empty(); }));
    EXPECT_NE(reason.find("not \"v2.0\""), std::string::npos) << reason;
}

}  // namespace
}  // namespace vantrek::test
