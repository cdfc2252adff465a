#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "RelayProcess.h"
#include "engine/net/WebSocketClientTransport.h"
#include "engine/services/RealtimeClient.h"
#include "server/relay/DescriptorLimit.h"

// The real relay under a low descriptor limit, with far more idle sockets at its WebSocket door than it
// may hold: it neither runs out of descriptors, nor spins, nor floods its log, and drops the idle ones in
// time for a real player.
namespace vantrek::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The "Max open files" soft limit of process `pid`.
long SoftDescriptorLimit(pid_t pid) {
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    for (std::string line; std::getline(limits, line);) {
        if (line.rfind("Max open files", 0) == 0)
            return std::stol(line.substr(std::string("Max open files").size()));
    }
    return -1;
}

std::size_t OpenDescriptors(pid_t pid) {
    auto entries = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd");
    return static_cast<std::size_t>(std::distance(entries, std::filesystem::directory_iterator()));
}

// A TCP connection to `port` that will never say anything.
int IdleSocket(std::uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int made = connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
    EXPECT_TRUE(made == 0 || errno == EINPROGRESS) << std::strerror(errno);
    return fd;
}

struct LogLines {
    std::size_t count = 0;
    std::size_t mostRepeats = 0;  // the largest "(N times since the last such line)"
};

LogLines LinesWith(const std::string& path, const std::string& text) {
    std::ifstream log(path);
    LogLines found;
    for (std::string line; std::getline(log, line);) {
        if (line.find(text) == std::string::npos) continue;
        ++found.count;
        if (auto at = line.find(" ("); at != std::string::npos)
            found.mostRepeats = std::max(found.mostRepeats, std::stoul(line.substr(at + 2)));
    }
    return found;
}

TEST(Descriptors, TheRelayRaisesItsDescriptorLimitToTheHardLimit) {
    RelayProcess relay(RelayLaunch{{}, rlimit{256, 1024}, {}, {}});
    EXPECT_EQ(SoftDescriptorLimit(relay.pid()), 1024);
}

TEST(Descriptors, ARealPlayerGetsInPastAThousandIdleSocketsAtALowLimit) {
    constexpr int kIdle = 1000;
    if (relay::RaiseDescriptorLimit() < kIdle + 200)
        GTEST_SKIP() << "the test cannot hold 1,000 sockets itself";
    std::string log = testing::TempDir() + "relay-descriptors-" + std::to_string(getpid()) + ".log";
    RelayProcess relay(
        RelayLaunch{{"--websocket-port", "0", "--upgrade-timeout", "0.3", "--hello-timeout", "0.3"},
                    rlimit{256, 256},
                    log,
                    {}});
    auto start = Clock::now();
    std::vector<int> idle;
    for (int i = 0; i < kIdle; ++i)
        idle.push_back(IdleSocket(relay.webSocketPort()));

    RealtimeClient browser(
        std::make_unique<net::WebSocketClientTransport>("127.0.0.1", relay.webSocketPort()));
    ASSERT_TRUE(browser.Connect("v1.0", "Web"));
    while (!browser.InLobby() && Clock::now() < start + 20s) {
        browser.Service();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(browser.InLobby()) << "the player never got in";

    // The idle sockets' ends at the relay are closed, while the test still holds its own.
    while (OpenDescriptors(relay.pid()) > 100 && Clock::now() < start + 20s)
        std::this_thread::sleep_for(10ms);
    EXPECT_LE(OpenDescriptors(relay.pid()), 100u);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    relay.Stop();
    for (int fd : idle)
        close(fd);

    // The door stops at the descriptors it may use, and lets the waiting sockets in as the idle ones go,
    // looking again every 100 ms: about ten tries a second, not a spin.
    EXPECT_EQ(LinesWith(log, "WebSocket accept failed").count, 0u) << "the relay ran out of descriptors";
    auto full = LinesWith(log, "WebSocket door full");
    EXPECT_GE(full.count, 1u) << "the door was never full: the test shows nothing";
    EXPECT_LE(full.count, static_cast<std::size_t>(seconds) + 2) << "more than a line a second";
    EXPECT_LE(full.mostRepeats, 20u);
    std::filesystem::remove(log);
}

}  // namespace
}  // namespace vantrek::test
