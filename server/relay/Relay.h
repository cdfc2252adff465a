#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/Messages.h"
#include "server/relay/Deadlines.h"
#include "server/relay/RateLimit.h"

namespace vantrek::relay {

using PeerId = std::uint32_t;

// Where the relay's packets go: a transport (ENet, WebSocket, in-process) that knows its peers by number.
class RelayOutput {
  public:
    virtual ~RelayOutput() = default;
    virtual void Send(PeerId peer, const net::Bytes& packet, net::Delivery delivery) = 0;
    // Ends the peer's connection once what was sent to it has gone out.
    virtual void Disconnect(PeerId peer) = 0;
};

struct RelayConfig {
    std::string gameVersion{net::kGameVersion};
    RateLimits limits;
    Deadlines deadlines;
    // WebSocket connections held at once; 0 for as many as the descriptor limit allows.
    std::size_t webSocketConnections = 0;
};

// What the relay turned away.
struct RelayStats {
    std::uint64_t broken = 0;     // packets that failed to decode; their senders are refused
    std::uint64_t overRate = 0;   // over the sender's rate
    std::uint64_t forbidden = 0;  // well formed, but not the sender's to send
    std::uint64_t silent = 0;     // connections refused for saying no hello in time
    std::uint64_t faults = 0;     // packets whose handling failed; their senders are dropped
};

// The rooms and their players, independent of any transport: each transport reports its peers'
// connections and packets here and carries out what the relay sends. Every rule of who may do what lives
// here, so a modified client cannot take over a room.
class Relay {
  public:
    using Clock = std::chrono::steady_clock;

    explicit Relay(RelayOutput& output, RelayConfig config = {});

    void Connected(PeerId peer, Clock::time_point now);
    void Received(PeerId peer, std::span<const std::uint8_t> packet, Clock::time_point now);
    void Disconnected(PeerId peer);
    // Refuses the connections whose hello is overdue and tells players of the messages dropped over their
    // rate since the last call; call it every `kSweepInterval` or so.
    void Sweep(Clock::time_point now);
    static constexpr auto kSweepInterval = std::chrono::milliseconds(100);
    // The transport's measure of a peer's round trip, in milliseconds.
    void SetRoundTrip(PeerId peer, std::uint32_t milliseconds);
    std::optional<std::uint32_t> RoundTripMs(PeerId peer) const;

    const RelayStats& Stats() const { return stats_; }
    // Rooms a player can still enter, oldest first.
    std::vector<net::RoomInfo> OpenRooms() const;
    std::size_t RoomCount() const { return rooms_.size(); }

  private:
    struct Room;
    struct Player {
        PeerId id;
        RateLimiter rate;
        Clock::time_point connected;
        std::string name;
        bool greeted = false;
        bool closing = false;  // refused or dropped: its packets are no longer read
        std::uint32_t droppedOverRate = 0;
        bool dropsUntold = false;
        Room* room = nullptr;
        bool askedToJoin = false;
        std::uint32_t roundTripMs = 0;
    };
    struct Room {
        std::string name;
        std::uint8_t maxPlayers = 0;
        bool open = true;
        PeerId host = 0;
        std::vector<PeerId> members;
        std::vector<net::ObjectInfo> objects;

        bool CanEnter() const { return open && members.size() < maxPlayers; }
    };

    void Handle(Player& player, net::Message& message);
    void DropOverRate(Player& player, std::span<const std::uint8_t> packet);
    void RefuseSilent(Clock::time_point now);
    void TellDrops();
    void Greet(Player& player, const net::Hello& hello);
    void Create(Player& player, const net::CreateRoom& request);
    void Join(Player& player, Room* room, net::Request request);
    void CreateObject(Player& player, const net::CreateObject& request);
    void Forward(Player& player, const net::Call& call);
    // Hands the item's data on to the other members without copying it.
    void Stream(Player& player, net::StreamItem& item);
    bool MayCall(Player& player, const net::Call& call);
    void Enter(Player& player, Room& room);
    // Takes `player` out of its room; `told` says whether it hears of it itself.
    void Leave(Player& player, bool told, bool kicked);
    Room* FindRoom(const std::string& name);
    std::string UnusedRoomName();

    void Send(PeerId peer, const net::Message& message);
    void Fail(Player& player, net::Request request, net::Failure failure);
    // Turns the connection down, saying why, and reads nothing more from it.
    void Refuse(Player& player, std::string reason);
    void Forbid(const Player& player, const std::string& what);

    RelayOutput& output_;
    RelayConfig config_;
    RelayStats stats_;
    std::unordered_map<PeerId, Player> players_;
    std::list<Room> rooms_;             // creation order; a player keeps a pointer to its room
    std::deque<PeerId> awaitingHello_;  // in the order they connected, which is that of their deadlines
    std::vector<PeerId> untoldDrops_;
    std::uint64_t roomsMade_ = 0;
    net::Bytes packet_;  // every packet is encoded here: no allocation per forwarded frame
};

}  // namespace vantrek::relay
