/*
 * Brings the relay up and runs its threads. The constructor settles the UDP port before the first
 * host is made, so every UDP host gets the same number. Run then gives each host, and the deadline
 * sweep, a thread looping in ServeUntil; they meet only in `hub_`, whose lock guards the rooms.
 */
#include "server/relay/RelayServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "server/relay/ServiceLoop.h"

namespace vantrek::relay {
namespace {
// How long a thread waits for work before it looks at `stop` again.
constexpr std::uint32_t kStopCheckMs = 10;

void Name(std::thread& thread, const std::string& name) {
    // Linux takes at most 15 characters here and refuses longer names; "relay-websocket" and
    // "relay-deadlines" just fit.
    pthread_setname_np(thread.native_handle(), name.c_str());
}
}  // namespace

std::uint16_t ClaimUdpPort(const std::string& address, std::uint16_t port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        throw std::runtime_error("not an address to listen on: " + address);
    }
    int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    socklen_t size = sizeof where;
    // The probe binds without SO_REUSEPORT, so it fails even where the present holder set that
    // option. getsockname then puts the real port into `where`, which matters when 0 was asked
    // for.
    bool free = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0 &&
                getsockname(probe, reinterpret_cast<sockaddr*>(&where), &size) == 0;
    if (probe >= 0) close(probe);
    if (!free) throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
    return ntohs(where.sin_port);
}

RelayServer::RelayServer(const std::string& address, std::uint16_t udpPort,
                         std::optional<std::uint16_t> webSocketPort, RelayConfig config, unsigned udpThreads)
    : hub_(config) {
    if (udpThreads == 0) throw std::invalid_argument("the relay needs at least one UDP thread");
    std::uint16_t port = ClaimUdpPort(address, udpPort);
    for (unsigned i = 0; i < udpThreads; ++i)
        udp_.push_back(std::make_unique<EnetRelayHost>(hub_, address, port));
    if (webSocketPort)
        webSocket_ = std::make_unique<WebSocketRelayHost>(hub_, address, *webSocketPort, config.deadlines,
                                                          config.webSocketConnections);
}

std::optional<std::uint16_t> RelayServer::WebSocketPort() const {
    if (!webSocket_) return std::nullopt;
    return webSocket_->Port();
}

void RelayServer::Run(const std::atomic<bool>& stop) {
    std::vector<std::thread> threads;
    auto start = [&](const std::string& name, std::function<void()> pass) {
        // `stop` is held by reference, which is sound because Run joins every thread before it
        // returns.
        threads.emplace_back([&stop, name, pass = std::move(pass)] { ServeUntil(stop, name, pass); });
        Name(threads.back(), name);
    };
    for (std::size_t i = 0; i < udp_.size(); ++i)
        start("relay-udp-" + std::to_string(i), [host = udp_[i].get()] { host->Service(kStopCheckMs); });
    if (webSocket_) start("relay-websocket", [this] { webSocket_->Service(kStopCheckMs); });
    // `nextSweep` starts at the clock's epoch, so the first pass sweeps. Later passes wake every
    // 10 ms to notice `stop` but sweep only once 100 ms have gone by.
    start("relay-deadlines", [this, nextSweep = Relay::Clock::time_point{}]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(kStopCheckMs));
        auto now = Relay::Clock::now();
        if (now < nextSweep) return;
        nextSweep = now + Relay::kSweepInterval;
        // The temporary lock lasts until the end of this statement, so the hub is held for the
        // sweep alone.
        hub_.Lock().relay().Sweep(now);
    });
    for (std::thread& thread : threads)
        thread.join();
}

}  // namespace vantrek::relay
