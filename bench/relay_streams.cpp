// The relay under a full evening: rooms of two players, each streaming ten 3 KB live-view frames a second.
// The first benchmark is the relay's own work for one second of that traffic; the second measures what
// the relay adds to a frame's trip over UDP on 127.0.0.1 (p50 and p99 in microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "engine/net/EnetClientTransport.h"
#include "engine/net/MessageCodec.h"
#include "server/relay/Relay.h"
#include "server/relay/RelayServer.h"

namespace {

using namespace vantrek;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kFrameBytes = 3 * 1024;
constexpr int kFramesPerSecond = 10;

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
            now += std::chrono::milliseconds(1000 / kFramesPerSecond);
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

// A player's link in the latency benchmark: raw packets, so that the clock starts when a frame leaves.
struct Link {
    explicit Link(std::uint16_t port) : transport("127.0.0.1", port) { transport.Open(); }
    net::EnetClientTransport transport;
    std::vector<net::Message> Receive() {
        std::vector<net::Message> got;
        for (auto& event : transport.Poll()) {
            if (event.kind != net::TransportEvent::Kind::received) continue;
            if (auto decoded = net::Decode(event.packet, net::Origin::relay); decoded.message) {
                got.push_back(std::move(*decoded.message));
            }
        }
        return got;
    }
};

template <class T>
bool AwaitMessage(std::vector<std::unique_ptr<Link>>& links, std::size_t index) {
    auto end = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < end) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            for (auto& message : links[i]->Receive()) {
                if (i == index && std::holds_alternative<T>(message)) return true;
            }
        }
    }
    return false;
}

void AddedLatencyOverUdp(benchmark::State& state) {
    const auto rooms = static_cast<std::size_t>(state.range(0));
    relay::RelayServer host("127.0.0.1", 0, std::nullopt);
    std::atomic<bool> stop{false};
    std::thread server([&] { host.Run(stop); });
    std::vector<std::unique_ptr<Link>> links;
    std::vector<std::uint32_t> ids;
    bool ready = true;
    for (std::size_t i = 0; i < 2 * rooms && ready; ++i) {
        links.push_back(std::make_unique<Link>(host.UdpPort()));
        auto send = [&](const net::Message& m) {
            links[i]->transport.Send(net::Encode(m), net::DeliveryOf(m));
        };
        auto end = Clock::now() + std::chrono::seconds(5);
        std::optional<std::uint32_t> id;
        while (!id && Clock::now() < end) {
            for (auto& event : links[i]->transport.Poll()) {
                if (event.kind == net::TransportEvent::Kind::connected)
                    send(net::Hello{"v1.0", "P" + std::to_string(i)});
                if (event.kind != net::TransportEvent::Kind::received) continue;
                auto decoded = net::Decode(event.packet, net::Origin::relay);
                if (decoded.message && std::holds_alternative<net::Welcome>(*decoded.message)) {
                    id = std::get<net::Welcome>(*decoded.message).playerId;
                }
            }
        }
        ready = id.has_value();
        ids.push_back(id.value_or(0));
        std::string room = "Room" + std::to_string(i / 2);
        if (i % 2 == 0) {
            send(net::CreateRoom{room, 2});
        } else {
            send(net::JoinRoom{room});
        }
        ready = ready && AwaitMessage<net::RoomJoined>(links, i);
        send(net::CreateObject{net::kFirstCreatedView + ids[i], "PreSyncServer"});
    }
    if (!ready) {
        stop = true;
        server.join();
        state.SkipWithError("the players did not all get into their rooms");
        return;
    }
    std::vector<double> latencies;
    for (auto _ : state) {
        // One tick: the players' frames leave spread over it, as devices on their own clocks send them,
        // and each carries the moment it left.
        auto tickStart = Clock::now();
        auto tick = std::chrono::milliseconds(1000 / kFramesPerSecond);
        std::size_t next = 0;
        while (Clock::now() < tickStart + tick) {
            while (next < links.size() && Clock::now() >= tickStart + tick * next / links.size()) {
                net::Bytes frame(kFrameBytes, 0x5A);
                auto sent = Clock::now().time_since_epoch().count();
                std::memcpy(frame.data(), &sent, sizeof sent);
                auto packet = net::Encode(net::StreamItem{net::kFirstCreatedView + ids[next], 1, frame});
                links[next]->transport.Send(packet, net::Delivery::unreliable);
                ++next;
            }
            for (auto& link : links) {
                for (auto& message : link->Receive()) {
                    if (const auto* item = std::get_if<net::StreamDelivered>(&message)) {
                        Clock::rep sent = 0;
                        std::memcpy(&sent, item->data.data(), sizeof sent);
                        latencies.push_back(double(Clock::now().time_since_epoch().count() - sent) / 1000.0);
                    }
                }
            }
        }
    }
    stop = true;
    server.join();
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        return latencies.empty() ? 0.0 : latencies[std::size_t(q * double(latencies.size() - 1))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["delivered"] = double(latencies.size());
}
BENCHMARK(AddedLatencyOverUdp)->Arg(10)->Arg(100)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
