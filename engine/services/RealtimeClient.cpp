/*
 * Drives a player's connection to the room relay as a state machine that moves from offline
 * through connecting and greeting to lobby and room. `Service` is the pump: it drains the
 * transport's events, lets `Handle` update the state and run callbacks, then sends whatever ping,
 * room list request or stream tick is due. Public requests only check the state and send a
 * message; the state moves into or out of a room when the relay's answer is handled. Outgoing
 * messages all pass through `Send`, which validates before encoding. Nothing arrives or is pinged
 * unless `Service` is called regularly.
 */
#include "engine/services/RealtimeClient.h"

#include <algorithm>

#include "engine/compat/Overloaded.h"
#include "engine/core/Log.h"
#include "engine/net/MessageCodec.h"

namespace vantrek {
namespace {

constexpr auto kPingInterval = std::chrono::seconds(1);
constexpr auto kRoomListInterval = std::chrono::seconds(1);
// Each player numbers its created views in its own block, so two players never pick the same number.
constexpr std::uint32_t kViewsPerPlayer = 100;

// An unset callback is skipped, so a listener fills in only those it needs.
template <class T>
void Notify(const std::function<T>& callback, const auto&... args) {
    if (callback) callback(args...);
}

}  // namespace

RealtimeClient::RealtimeClient(std::unique_ptr<net::ClientTransport> transport)
    : transport_(std::move(transport)), started_(Clock::now()) {
    SetSendRate(kDefaultSendRate);
}

RealtimeClient::~RealtimeClient() {
    transport_->Close();
}

// Accepted only while offline. The hello is validated before the transport opens because it is not
// sent until the link is up; a bad name found then would leave the client waiting in `greeting`
// for a welcome.
bool RealtimeClient::Connect(const std::string& gameVersion, const std::string& playerName) {
    if (state_ != State::offline) return false;
    if (auto problem = net::Validate(net::Hello{gameVersion, playerName}); !problem.empty()) {
        Log::Warning("realtime: cannot connect: ", problem);
        return false;
    }
    gameVersion_ = gameVersion;
    playerName_ = playerName;
    droppedByRelay_ = 0;
    state_ = State::connecting;
    transport_->Open();
    return true;
}

// Runs no callback, unlike `Lost`: the caller already knows the link is gone.
void RealtimeClient::Disconnect() {
    transport_->Close();
    state_ = State::offline;
    ClearRoom();
}

void RealtimeClient::Service() {
    for (auto& event : transport_->Poll()) {
        // An event or a callback it ran may have ended the connection; the rest of the batch is
        // then dropped.
        if (state_ == State::offline) break;
        switch (event.kind) {
            case net::TransportEvent::Kind::connected:
                state_ = State::greeting;
                Send(net::Hello{gameVersion_, playerName_});
                break;
            case net::TransportEvent::Kind::received:
                Receive(event.packet);
                break;
            case net::TransportEvent::Kind::disconnected:
                Lost(event.reason);
                break;
        }
    }
    // Pings and room lists wait for the relay's welcome, which is what moves the state to `lobby`.
    if (!IsConnected()) return;
    auto now = Clock::now();
    if (now >= nextPing_) {
        nextPing_ = now + kPingInterval;
        // Milliseconds since this client was constructed, cut to 32 bits; the pong brings the
        // stamp back.
        auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(now - started_).count();
        Send(net::Ping{static_cast<std::uint32_t>(stamp)});
    }
    if (InLobby() && now >= nextRoomList_) {
        nextRoomList_ = now + kRoomListInterval;
        Send(net::ListRooms{});
    }
    if (InRoom()) SendDue(now);
}

bool RealtimeClient::CreateRoom(const std::string& roomName, int maxPlayers) {
    if (!InLobby() || maxPlayers < 1 || maxPlayers > static_cast<int>(net::kMaxRoomPlayers)) return false;
    // While the request is pending `InLobby` is false, which blocks a second create or join and
    // pauses the room list. `RoomJoined` or `RequestFailed` ends the wait.
    pendingRoom_ = Send(net::CreateRoom{roomName, static_cast<std::uint8_t>(maxPlayers)});
    return pendingRoom_;
}

bool RealtimeClient::JoinRoom(const std::string& roomName) {
    if (!InLobby() || roomName.empty()) return false;
    pendingRoom_ = Send(net::JoinRoom{roomName});
    return pendingRoom_;
}

bool RealtimeClient::JoinRandomRoom() {
    if (!InLobby()) return false;
    pendingRoom_ = Send(net::JoinRandomRoom{});
    return pendingRoom_;
}

bool RealtimeClient::LeaveRoom() {
    // The state stays `room` until the relay answers with `RoomLeft`, so calls are still accepted
    // in between.
    return InRoom() && Send(net::LeaveRoom{});
}

bool RealtimeClient::CloseRoom() {
    return IsHost() && Send(net::CloseRoom{});
}

// The number is used up only when the message passes validation, so a refused template name leaves
// no gap. The limit keeps a player inside its own block of view numbers.
std::optional<std::uint32_t> RealtimeClient::CreateObject(const std::string& templateName) {
    if (!InRoom() || ownViews_.size() >= kViewsPerPlayer) return std::nullopt;
    std::uint32_t viewId = nextView_;
    if (!Send(net::CreateObject{viewId, templateName})) return std::nullopt;
    ++nextView_;
    ownViews_.insert(viewId);
    return viewId;
}

bool RealtimeClient::Call(std::uint32_t viewId, net::CallTarget target, const std::string& method,
                          std::vector<net::Argument> arguments) {
    return InRoom() && Send(net::Call{viewId, target, method, std::move(arguments)});
}

bool RealtimeClient::WriteStream(std::uint32_t viewId, net::Bytes item) {
    if (!InRoom() || !ownViews_.contains(viewId) || item.size() > net::kMaxStreamItemBytes) return false;
    // Held until the next tick; several writes between two ticks send just the last.
    outgoing_[viewId] = std::move(item);
    return true;
}

// Reading takes the item out, so a second read gives nothing until a newer one arrives.
// `lastTickIn_` keeps its tick, so a late older item cannot reappear.
std::optional<net::Bytes> RealtimeClient::ReadStream(std::uint32_t viewId) {
    auto found = incoming_.find(viewId);
    if (found == incoming_.end()) return std::nullopt;
    auto item = std::move(found->second);
    incoming_.erase(found);
    return item;
}

void RealtimeClient::SetSendRate(int ticksPerSecond) {
    // The clamp also prevents a division by zero: 10 gives 100 ms, 0 counts as 1 and gives a
    // second. A tick already scheduled keeps its time.
    tickInterval_ = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
                    std::clamp(ticksPerSecond, 1, 60);
}

bool RealtimeClient::Send(const net::Message& message) {
    if (auto problem = net::Validate(message); !problem.empty()) {
        Log::Warning("realtime: not sent: ", problem);
        return false;
    }
    transport_->Send(net::Encode(message), net::DeliveryOf(message));
    return true;
}

void RealtimeClient::Receive(const net::Bytes& packet) {
    auto decoded = net::Decode(packet, net::Origin::relay);
    if (!decoded.message) {
        Log::Warning("realtime: dropped a packet from the relay: ", decoded.error);
        return;
    }
    Handle(*decoded.message);
}

void RealtimeClient::Handle(const net::Message& message) {
    std::visit(
        Overloaded{
            [&](const net::Welcome& m) {
                playerId_ = m.playerId;
                EnterLobby();
                Notify(callbacks.connected);
            },
            [&](const net::Refused& m) { Lost("the relay refused the connection: " + m.reason); },
            [&](const net::RoomList& m) { rooms_ = m.rooms; },
            [&](const net::RoomCreated& m) {
                roomName_ = m.roomName;
                Notify(callbacks.roomCreated);
            },
            [&](const net::RoomJoined& m) {
                state_ = State::room;
                pendingRoom_ = false;
                roomName_ = m.roomName;
                hostId_ = m.hostId;
                players_ = m.players;
                // With 100 numbers each, player 3 gets `kFirstCreatedView` + 300 to + 399.
                nextView_ = net::kFirstCreatedView + playerId_ * kViewsPerPlayer;
                Notify(callbacks.roomJoined);
                // Objects already in the room are reported after `roomJoined`, so a latecomer
                // builds them through the same callback as new ones.
                for (const auto& object : m.objects)
                    Notify(callbacks.objectCreated, object);
            },
            [&](const net::RequestFailed& m) {
                if (m.request == net::Request::createRoom || m.request == net::Request::joinRoom ||
                    m.request == net::Request::joinRandomRoom) {
                    pendingRoom_ = false;
                }
                // Finding no random room has its own callback and is not also reported as
                // `requestFailed`.
                if (m.request == net::Request::joinRandomRoom && m.failure == net::Failure::noRoom) {
                    Notify(callbacks.joinRandomFoundNoRoom);
                } else {
                    Notify(callbacks.requestFailed, m.request, m.failure);
                }
            },
            [&](const net::PlayerEntered& m) {
                players_.push_back(m.player);
                Notify(callbacks.playerEntered, m.player);
            },
            [&](const net::PlayerLeft& m) {
                auto found = std::find_if(players_.begin(), players_.end(),
                                          [&](const net::PlayerInfo& p) { return p.id == m.playerId; });
                if (found == players_.end()) return;
                // Copied because the erase destroys the entry the callback is to receive.
                auto gone = *found;
                players_.erase(found);
                // Set before the callback, so `IsHost` already answers for the new host there.
                hostId_ = m.hostId;
                Notify(callbacks.otherPlayerLeft, gone);
            },
            [&](const net::RoomLeft&) {
                ClearRoom();
                EnterLobby();
                Notify(callbacks.roomLeft);
            },
            [&](const net::Pong& m) {
                auto now =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_).count();
                // Unsigned subtraction stays right across the 32-bit wrap: a stamp of 4294967290
                // answered at 14 gives 20 ms.
                roundTripMs_ = static_cast<int>(static_cast<std::uint32_t>(now) - m.stamp);
            },
            [&](const net::ObjectCreated& m) { Notify(callbacks.objectCreated, m.object); },
            [&](const net::CallDelivered& m) {
                Notify(callbacks.remoteCall, RemoteCall{m.senderId, m.viewId, m.method, m.arguments});
            },
            [&](const net::Throttled& m) {
                // The relay sends a running total, so the log shows the increase: 5 then 8 warns
                // of 3.
                if (m.dropped > droppedByRelay_)
                    Log::Warning("realtime: the relay dropped ", m.dropped - droppedByRelay_,
                                 " messages sent over this player's rate");
                droppedByRelay_ = m.dropped;
            },
            [&](const net::StreamDelivered& m) {
                // The first item of a view is taken whatever its tick. After that ticks must rise:
                // of 7, 9, 8 the last is dropped.
                auto [last, fresh] = lastTickIn_.try_emplace(m.viewId, m.tick);
                // Unreliable items may overtake each other; an older one than what came is stale.
                if (!fresh && m.tick <= last->second) return;
                last->second = m.tick;
                incoming_[m.viewId] = m.data;
            },
            [&](const auto&) {},
        },
        message);
}

void RealtimeClient::EnterLobby() {
    state_ = State::lobby;
    pendingRoom_ = false;
    // Due at once, so the room list is requested in the same `Service` call unless a callback has
    // already asked for a room.
    nextRoomList_ = Clock::now();
}

// Forgets what belongs to one room. `tick_` is kept and goes on rising, since receivers discard
// ticks that do not.
void RealtimeClient::ClearRoom() {
    roomName_.clear();
    hostId_ = 0;
    players_.clear();
    ownViews_.clear();
    outgoing_.clear();
    incoming_.clear();
    lastTickIn_.clear();
}

void RealtimeClient::Lost(const std::string& reason) {
    transport_->Close();
    state_ = State::offline;
    ClearRoom();
    Log::Info("realtime: ", reason);
    // Runs last, when the client is already offline, so the callback may call `Connect`.
    Notify(callbacks.connectionLost, reason);
}

void RealtimeClient::SendDue(Clock::time_point now) {
    if (now < nextTick_) return;
    // A late frame does not earn a burst of ticks to catch up.
    nextTick_ += tickInterval_;
    // At 100 ms with a tick due at 1000, a frame at 1030 sets the next to 1100, keeping the
    // rhythm; a frame at 1250 finds 1100 already past and sets 1350.
    if (nextTick_ <= now) nextTick_ = now + tickInterval_;
    ++tick_;
    for (auto& [viewId, item] : outgoing_)
        Send(net::StreamItem{viewId, tick_, std::move(item)});
    outgoing_.clear();
}

}  // namespace vantrek
