#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/Messages.h"
#include "engine/net/Transport.h"

namespace vantrek {

// A remote call as it reaches its receivers.
struct RemoteCall {
    std::uint32_t senderId = 0;
    std::uint32_t viewId = 0;
    std::string method;
    std::vector<net::Argument> arguments;
};

// What the realtime client reports; every callback runs inside `Service`, on the game's thread.
struct RealtimeCallbacks {
    std::function<void()> connected;
    std::function<void()> roomCreated;
    std::function<void()> roomJoined;
    // This player is out of its room: it left, or the host sent it away.
    std::function<void()> roomLeft;
    std::function<void(const net::PlayerInfo&)> playerEntered;
    std::function<void(const net::PlayerInfo&)> otherPlayerLeft;
    // The link to the relay broke, or the relay turned the connection down (with its reason).
    std::function<void(const std::string& reason)> connectionLost;
    std::function<void()> joinRandomFoundNoRoom;
    // A create, join, close or object request that the relay turned down after accepting it here.
    std::function<void(net::Request, net::Failure)> requestFailed;
    std::function<void(const RemoteCall&)> remoteCall;
    std::function<void(const net::ObjectInfo&)> objectCreated;
};

// The game's side of the room relay: rooms, remote calls through network views, created objects and
// per-tick serialisation streams. Requests return at once whether they were accepted here; their outcome
// arrives later through the callbacks.
class RealtimeClient {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kDefaultSendRate = 10;

    explicit RealtimeClient(std::unique_ptr<net::ClientTransport> transport);
    ~RealtimeClient();

    RealtimeCallbacks callbacks;

    bool Connect(const std::string& gameVersion, const std::string& playerName);
    void Disconnect();
    // Reads what arrived, runs the callbacks, and sends the streams when a serialisation tick is due.
    void Service();

    bool IsConnected() const { return state_ >= State::lobby; }
    bool InLobby() const { return state_ == State::lobby && !pendingRoom_; }
    bool InRoom() const { return state_ == State::room; }
    bool IsHost() const { return InRoom() && hostId_ == playerId_; }
    // The room's host; a call only the host may make is obeyed only from this player.
    std::uint32_t HostId() const { return InRoom() ? hostId_ : 0; }
    std::uint32_t PlayerId() const { return playerId_; }
    const std::string& RoomName() const { return roomName_; }
    int PlayerCount() const { return static_cast<int>(players_.size()); }
    const std::vector<net::PlayerInfo>& Players() const { return players_; }
    // The open rooms the relay last listed; refreshed every second while in the lobby.
    const std::vector<net::RoomInfo>& Rooms() const { return rooms_; }
    // Round trip to the relay in milliseconds, from the last answered ping.
    int RoundTripMs() const { return roundTripMs_; }
    // Calls and requests of this connection that the relay dropped over its rate, as it last said.
    std::uint32_t DroppedByRelay() const { return droppedByRelay_; }

    bool CreateRoom(const std::string& roomName, int maxPlayers = static_cast<int>(net::kMaxRoomPlayers));
    bool JoinRoom(const std::string& roomName);
    bool JoinRandomRoom();
    bool LeaveRoom();
    bool CloseRoom();

    // Asks for an object from `templateName` on every device of the room, this one included (each is told
    // through `objectCreated`); its view number, or none.
    std::optional<std::uint32_t> CreateObject(const std::string& templateName);
    bool Call(std::uint32_t viewId, net::CallTarget target, const std::string& method,
              std::vector<net::Argument> arguments = {});
    // The item a created view of this player sends at the next serialisation tick; a newer one replaces it.
    bool WriteStream(std::uint32_t viewId, net::Bytes item);
    // The newest item received for `viewId` since the last read.
    std::optional<net::Bytes> ReadStream(std::uint32_t viewId);
    void SetSendRate(int ticksPerSecond);

  private:
    enum class State { offline, connecting, greeting, lobby, room };

    bool Send(const net::Message& message);
    void Receive(const net::Bytes& packet);
    void Handle(const net::Message& message);
    void EnterLobby();
    void ClearRoom();
    void Lost(const std::string& reason);
    void SendDue(Clock::time_point now);

    std::unique_ptr<net::ClientTransport> transport_;
    State state_ = State::offline;
    bool pendingRoom_ = false;
    std::string gameVersion_;
    std::string playerName_;
    std::uint32_t playerId_ = 0;
    std::uint32_t hostId_ = 0;
    std::string roomName_;
    std::vector<net::PlayerInfo> players_;
    std::vector<net::RoomInfo> rooms_;
    std::uint32_t nextView_ = 0;
    std::set<std::uint32_t> ownViews_;
    std::map<std::uint32_t, net::Bytes> outgoing_;
    std::map<std::uint32_t, std::uint32_t> lastTickIn_;
    std::map<std::uint32_t, net::Bytes> incoming_;
    std::uint32_t tick_ = 0;
    Clock::duration tickInterval_;
    Clock::time_point nextTick_{};
    Clock::time_point nextPing_{};
    Clock::time_point nextRoomList_{};
    Clock::time_point started_;
    int roundTripMs_ = 0;
    std::uint32_t droppedByRelay_ = 0;
};

}  // namespace vantrek
