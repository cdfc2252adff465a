// The relay under a full evening: rooms of two players, each streaming ten 3 KB live-view frames a second.
// The first benchmark is the relay's own work for one second of that traffic; the second serves the
// relay over UDP on 127.0.0.1 from its threads (two by default, VANTREK_BENCH_RELAY_THREADS sets how many),
// pinned to the first two cores, streams from players on the other cores, and reports how long a frame
// takes from one player to the other through the relay (p50 and p99 in microseconds) and how many cores'
// worth of CPU the relay's threads used together.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "bench/BenchCores.h"
#include "engine/net/Enet.h"
#include "engine/net/MessageCodec.h"
#include "server/relay/Relay.h"
#include "server/relay/RelayServer.h"

namespace {

using namespace vantrek;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kFrameBytes = 3 * 1024;
constexpr int kFramesPerSecond = 10;
constexpr auto kFrameInterval = std::chrono::microseconds(1'000'000 / kFramesPerSecond);

class CountingOutput : public relay::RelayOutput {
  public:
    void Send(relay::PeerId, const net::Bytes& packet, net::Delivery) override { bytes += packet.size(); }
    void Disconnect(relay::PeerId) override {}
    std::uint64_t bytes = 0;
};

// View of player `peer`'s sync object.
std::uint32_t ViewOf(relay::PeerId peer) {
    return net::kFirstCreatedView + peer;
}

void Say(relay::Relay& relay, relay::PeerId peer, const net::Message& message, Clock::time_point now) {
    relay.Received(peer, net::Encode(message), now);
}

void RelayWorkForOneSecondOfRooms(benchmark::State& state) {
    const auto rooms = static_cast<relay::PeerId>(state.range(0));
    CountingOutput output;
    relay::Relay relay(output);
    auto now = Clock::now();
    for (relay::PeerId peer = 1; peer <= 2 * rooms; ++peer) {
        relay.Connected(peer, now);
        Say(relay, peer, net::Hello{"v1.0", "Play" + std::to_string(peer)}, now);
        std::string room = "Room" + std::to_string((peer + 1) / 2);
        if (peer % 2 == 1) {
            Say(relay, peer, net::CreateRoom{room, 2}, now);
        } else {
            Say(relay, peer, net::JoinRoom{room}, now);
        }
        Say(relay, peer, net::CreateObject{ViewOf(peer), "PreSyncServer"}, now);
    }
    std::vector<net::Bytes> frames;
    for (relay::PeerId peer = 1; peer <= 2 * rooms; ++peer) {
        frames.push_back(net::Encode(net::StreamItem{ViewOf(peer), 1, net::Bytes(kFrameBytes, 0x5A)}));
    }
    for (auto _ : state) {
        for (int tick = 0; tick < kFramesPerSecond; ++tick) {
            // The relay's clock follows the traffic, so the players stay within their rates.
            now += kFrameInterval;
            for (relay::PeerId peer = 1; peer <= 2 * rooms; ++peer)
                relay.Received(peer, frames[peer - 1], now);
        }
    }
    if (relay.Stats().overRate + relay.Stats().forbidden + relay.Stats().broken > 0) {
        state.SkipWithError("the relay refused some of the traffic");
    }
    state.counters["frames"] = benchmark::Counter(double(2 * rooms * kFramesPerSecond),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(RelayWorkForOneSecondOfRooms)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::max(1, std::atoi(text)) : fallback;
}

// What one thread of players measured.
struct Measured {
    std::vector<double> latenciesUs;
    std::uint64_t sent = 0;
    double cpuSeconds = 0;  // the thread's own, while it measured
};

double ThreadCpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The CPU time of every thread of this process whose name starts with "relay": the relay's own threads.
double RelayCpuSeconds() {
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream name(task.path() / "comm");
        std::string word;
        if (!(name >> word) || word.rfind("relay", 0) != 0) continue;
        // The first number of schedstat is the time the thread has run, in nanoseconds.
        std::ifstream run(task.path() / "schedstat");
        double nanoseconds = 0;
        if (run >> nanoseconds) seconds += nanoseconds / 1e9;
    }
    return seconds;
}

// A thread's share of the players, whole rooms of them. Each player has a socket of its own, as players on
// their phones have: the relay's threads share their port by the kernel's hash of each sender's address
// and port, so players that shared a few sockets would land on the relay's threads in a few lumps.
class PlayerGroup {
  public:
    PlayerGroup(std::uint16_t port, std::size_t firstRoom, std::size_t rooms)
        : firstRoom_(firstRoom), ready_(epoll_create1(EPOLL_CLOEXEC)) {
        ENetAddress relay{};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        relay.port = port;
        players_.resize(2 * rooms);
        for (Player& player : players_) {
            player.host = enet_host_create(nullptr, 1, net::kChannelCount, 0, 0);
            player.peer = enet_host_connect(player.host, &relay, net::kChannelCount, 0);
            player.peer->data = &player;
            epoll_event wanted{};
            wanted.events = EPOLLIN;
            wanted.data.ptr = &player;
            epoll_ctl(ready_, EPOLL_CTL_ADD, player.host->socket, &wanted);
        }
    }
    ~PlayerGroup() {
        for (Player& player : players_) {
            enet_peer_disconnect_now(player.peer, 0);
            enet_host_destroy(player.host);
        }
        close(ready_);
    }
    PlayerGroup(const PlayerGroup&) = delete;
    PlayerGroup& operator=(const PlayerGroup&) = delete;

    // Connects, greets, pairs the players in their rooms and gives each its view; false when a step takes
    // longer than ten seconds.
    bool Join() {
        auto room = [&](std::size_t i) { return "Room" + std::to_string(firstRoom_ + i / 2); };
        if (!Await([](const Player& p) { return p.connected; })) return false;
        for (std::size_t i = 0; i < players_.size(); ++i)
            Say(i, net::Hello{"v1.0", "P" + std::to_string(i)});
        if (!Await([](const Player& p) { return p.id != 0; })) return false;
        // Hosts (even places) create their rooms first, then guests join them by name.
        for (std::size_t i = 0; i < players_.size(); i += 2)
            Say(i, net::CreateRoom{room(i), 2});
        if (!Await([&](const Player& p) { return p.inRoom || IndexOf(p) % 2 == 1; })) return false;
        for (std::size_t i = 1; i < players_.size(); i += 2)
            Say(i, net::JoinRoom{room(i)});
        if (!Await([](const Player& p) { return p.inRoom; })) return false;
        for (std::size_t i = 0; i < players_.size(); ++i)
            Say(i, net::CreateObject{ViewOf(i), "PreSyncServer"});
        return Await([](const Player& p) { return p.hasView; });
    }

    // Every player sends a frame each tenth of a second, spread evenly over the tick, until `end`; the
    // frames that leave from `measureFrom` on are timed. Frames still travelling get a moment to land.
    Measured Stream(Clock::time_point measureFrom, Clock::time_point end) {
        Measured measured;
        measuring_ = &measured;
        measureFrom_ = measureFrom;
        auto start = Clock::now();
        const auto step = kFrameInterval / players_.size();
        std::size_t next = 0;
        auto due = start;
        std::optional<double> cpuFrom;
        while (Clock::now() < end) {
            if (!cpuFrom && Clock::now() >= measureFrom) cpuFrom = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            for (auto now = Clock::now(); due <= now; due += step, next = (next + 1) % players_.size()) {
                net::Bytes frame(kFrameBytes, 0x5A);
                Clock::rep sent = now.time_since_epoch().count();
                std::memcpy(frame.data(), &sent, sizeof sent);
                Say(next, net::StreamItem{ViewOf(next), 1, std::move(frame)});
                if (now >= measureFrom) ++measured.sent;
            }
            Pump(due - Clock::now());
        }
        measured.cpuSeconds = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuFrom.value_or(0);
        for (auto drain = Clock::now() + std::chrono::milliseconds(200); Clock::now() < drain;)
            Pump(std::chrono::milliseconds(1));
        measuring_ = nullptr;
        return measured;
    }

  private:
    struct Player {
        ENetHost* host = nullptr;
        ENetPeer* peer = nullptr;
        bool connected = false;
        std::uint32_t id = 0;
        bool inRoom = false;
        bool hasView = false;
    };

    std::size_t IndexOf(const Player& player) const {
        return static_cast<std::size_t>(&player - players_.data());
    }
    std::uint32_t ViewOf(std::size_t player) const {
        return net::kFirstCreatedView + static_cast<std::uint32_t>(2 * firstRoom_ + player);
    }

    // Sends at once.
    void Say(std::size_t player, const net::Message& message) {
        net::SendPacket(players_[player].peer, net::Encode(message), net::DeliveryOf(message));
        enet_host_flush(players_[player].host);
    }

    bool Await(const std::function<bool(const Player&)>& done) {
        auto end = Clock::now() + std::chrono::seconds(10);
        while (!std::all_of(players_.begin(), players_.end(), done)) {
            if (Clock::now() > end) return false;
            // Every link's own work (its connection, resends, acknowledgements), not only the busy ones'.
            for (Player& player : players_)
                Serve(player);
            Pump(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Waits at most `wait` for any player's socket, then handles everything that has arrived.
    void Pump(Clock::duration wait) {
        auto nanoseconds = std::max<std::int64_t>(0, std::chrono::nanoseconds(wait).count());
        timespec timeout{static_cast<time_t>(nanoseconds / 1'000'000'000),
                         static_cast<long>(nanoseconds % 1'000'000'000)};
        std::array<epoll_event, 256> ready{};
        int count = epoll_pwait2(ready_, ready.data(), static_cast<int>(ready.size()), &timeout, nullptr);
        for (int i = 0; i < count; ++i)
            Serve(*static_cast<Player*>(ready[static_cast<std::size_t>(i)].data.ptr));
    }

    void Serve(Player& player) {
        ENetEvent event;
        while (enet_host_service(player.host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) player.connected = true;
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            Handle(player, {event.packet->data, event.packet->dataLength});
            enet_packet_destroy(event.packet);
        }
    }

    void Handle(Player& player, std::span<const std::uint8_t> packet) {
        auto decoded = net::Decode(packet, net::Origin::relay);
        if (!decoded.message) return;
        const net::Message& message = *decoded.message;
        if (const auto* welcome = std::get_if<net::Welcome>(&message)) player.id = welcome->playerId;
        if (std::holds_alternative<net::RoomJoined>(message)) player.inRoom = true;
        if (const auto* created = std::get_if<net::ObjectCreated>(&message))
            player.hasView = player.hasView || created->object.viewId == ViewOf(IndexOf(player));
        const auto* item = std::get_if<net::StreamDelivered>(&message);
        if (item == nullptr || measuring_ == nullptr || item->data.size() < sizeof(Clock::rep)) return;
        Clock::rep sent = 0;
        std::memcpy(&sent, item->data.data(), sizeof sent);
        auto now = Clock::now().time_since_epoch().count();
        if (sent >= measureFrom_.time_since_epoch().count())
            measuring_->latenciesUs.push_back(double(now - sent) / 1000.0);
    }

    std::size_t firstRoom_;
    int ready_;  // epoll of the players' sockets
    std::vector<Player> players_;
    Measured* measuring_ = nullptr;
    Clock::time_point measureFrom_;
};

// VANTREK_BENCH_CLIENT_THREADS sets how many threads carry the players (6 by default).
void LatencyThroughTheRelay(benchmark::State& state) {
    const auto rooms = static_cast<std::size_t>(state.range(0));
    const auto groups = std::min<std::size_t>(rooms, EnvNumber("VANTREK_BENCH_CLIENT_THREADS", 6));
    net::EnetLibrary library;
    relay::RelayServer host("127.0.0.1", 0, std::nullopt, {},
                            static_cast<unsigned>(EnvNumber("VANTREK_BENCH_RELAY_THREADS",
                                                            relay::RelayServer::kDefaultUdpThreads)));
    std::atomic<bool> stop{false};
    std::atomic<int> realtime{-1};
    std::thread server([&] {
        bench::PinToServerCores();
        realtime = bench::RunAheadIfAsked();
        host.Run(stop);
    });
    // The relay names its own threads "relay-..."; this one only starts them.
    pthread_setname_np(server.native_handle(), "relay");

    for (auto _ : state) {
        std::atomic<int> joined{0}, failed{0};
        std::atomic<bool> go{false};
        Clock::time_point measureFrom, end;
        std::vector<Measured> results(groups);
        std::vector<std::thread> threads;
        for (std::size_t g = 0; g < groups; ++g) {
            threads.emplace_back([&, g] {
                bench::PinToLoadCores();
                bench::RunAheadIfAsked();
                std::size_t first = rooms * g / groups, last = rooms * (g + 1) / groups;
                PlayerGroup players(host.UdpPort(), first, last - first);
                (players.Join() ? joined : failed)++;
                while (!go)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (failed == 0) results[g] = players.Stream(measureFrom, end);
            });
        }
        while (joined + failed < static_cast<int>(groups))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A second to settle, then five measured.
        measureFrom = Clock::now() + std::chrono::seconds(1);
        end = measureFrom + std::chrono::seconds(5);
        double cpuBefore = 0;
        go = true;
        std::this_thread::sleep_until(measureFrom);
        cpuBefore = RelayCpuSeconds();
        std::this_thread::sleep_until(end);
        double relayCpu = (RelayCpuSeconds() - cpuBefore) / 5.0;
        for (std::thread& thread : threads)
            thread.join();
        if (failed > 0) {
            state.SkipWithError("the players did not all get into their rooms");
            break;
        }
        std::vector<double> all;
        std::uint64_t sent = 0;
        double busiestPlayers = 0;
        for (const Measured& each : results) {
            all.insert(all.end(), each.latenciesUs.begin(), each.latenciesUs.end());
            sent += each.sent;
            busiestPlayers = std::max(busiestPlayers, each.cpuSeconds / 5.0);
        }
        std::sort(all.begin(), all.end());
        auto at = [&](double q) { return all.empty() ? 0.0 : all[std::size_t(q * double(all.size() - 1))]; };
        state.counters["p50_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = at(1.0);
        state.counters["relay_cpu"] = relayCpu;  // of one core, all its threads together
        // The busiest thread of players, also of one core: well below one, or it measures itself.
        state.counters["players_cpu"] = busiestPlayers;
        state.counters["frames_per_s"] = double(all.size()) / 5.0;
        state.counters["realtime"] = realtime == 1 ? 1 : 0;
        state.counters["lost"] = sent == 0 ? 0.0 : 1.0 - double(all.size()) / double(sent);
    }
    stop = true;
    server.join();
}
BENCHMARK(LatencyThroughTheRelay)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
