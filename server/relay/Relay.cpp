/*
 * Keeps the players and rooms of a game and passes messages between them, without touching a
 * socket: its owner reports connections, packets and departures, and answers go out through
 * RelayOutput. A packet must pass the rate limit, the decoder and the hello check before Handle
 * picks a method for it. Fail tells the player that a request failed, Forbid only counts and logs,
 * and Refuse ends the connection. An ending takes two steps: closing is set at once, and the
 * player is removed when Disconnected is called. Sweep must be called regularly, or silent players
 * stay and drops go untold.
 */
#include "server/relay/Relay.h"

#include <algorithm>
#include <utility>

#include "engine/compat/Overloaded.h"
#include "engine/core/Log.h"
#include "engine/net/MessageCodec.h"
#include "server/relay/RoomRules.h"

namespace vantrek::relay {
namespace {

bool Contains(const auto& list, const auto& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Relay::Relay(RelayOutput& output, RelayConfig config) : output_(output), config_(std::move(config)) {}

void Relay::Connected(PeerId peer, Clock::time_point now) {
    players_.insert_or_assign(peer, Player{peer, RateLimiter(config_.limits, now), now});
    // Appended in order of connection, which RefuseSilent relies on. The entry is not taken out
    // when the player greets or goes; RefuseSilent skips such entries when it reaches them.
    awaitingHello_.push_back(peer);
}

void Relay::Received(PeerId peer, std::span<const std::uint8_t> packet, Clock::time_point now) {
    auto found = players_.find(peer);
    // A closing player keeps its entry, and its place in a room, until Disconnected; whatever it
    // still sends is ignored.
    if (found == players_.end() || found->second.closing) return;
    Player& player = found->second;
    // The rate is checked before decoding, so a flood costs no decoding and even unreadable
    // packets use up the allowance.
    if (!player.rate.Admit(packet.size(), now)) return DropOverRate(player, packet);
    auto decoded = net::Decode(packet, net::Origin::client);
    if (!decoded.message) {
        ++stats_.broken;
        Log::Warning("relay: player ", peer, " sent a broken packet: ", decoded.error);
        return Refuse(player, "a message the relay cannot read: " + decoded.error);
    }
    if (!player.greeted && !std::holds_alternative<net::Hello>(*decoded.message)) {
        // The packet is only ignored: the player may still greet in time, and otherwise the hello
        // deadline ends the connection.
        Forbid(player, "a message before its hello");
        return;
    }
    try {
        Handle(player, *decoded.message);
    } catch (...) {
        // The rooms stay as the failed step left them; the player goes, and its room is told.
        ++stats_.faults;
        Log::Error("relay: dropped player ", peer, ", whose ", net::NameOf(*decoded.message),
                   " failed: ", DescribeCurrentException());
        // No Refused message goes out on this path. The room hears of the loss once the output
        // reports the disconnection and Disconnected calls Leave.
        player.closing = true;
        output_.Disconnect(peer);
    }
}

void Relay::Disconnected(PeerId peer) {
    auto found = players_.find(peer);
    if (found == players_.end()) return;
    if (found->second.room != nullptr) Leave(found->second, false, false);
    players_.erase(found);
}

void Relay::Sweep(Clock::time_point now) {
    RefuseSilent(now);
    TellDrops();
}

void Relay::DropOverRate(Player& player, std::span<const std::uint8_t> packet) {
    ++stats_.overRate;
    // A stream item lost is replaced by the next; a lost call or request is worth telling.
    if (net::DeliveryOf(packet) != net::Delivery::reliable) return;
    ++player.droppedOverRate;
    // The flag keeps a player in untoldDrops_ at most once between sweeps, however many packets it
    // loses.
    if (!std::exchange(player.dropsUntold, true)) untoldDrops_.push_back(player.id);
}

void Relay::RefuseSilent(Clock::time_point now) {
    for (; !awaitingHello_.empty(); awaitingHello_.pop_front()) {
        auto found = players_.find(awaitingHello_.front());
        if (found == players_.end() || found->second.greeted || found->second.closing) continue;
        // All players get the same time and the queue is in order of connection, so the first one
        // not yet due ends the search. With a limit of 5000 ms and connections at 0 and 1000, a
        // sweep at 5000 refuses the first and stops at the second, which stays queued.
        if (now < found->second.connected + config_.deadlines.hello) return;
        ++stats_.silent;
        Refuse(found->second, "no hello within " + std::to_string(config_.deadlines.hello.count()) + " ms");
    }
}

void Relay::TellDrops() {
    for (PeerId peer : untoldDrops_) {
        auto found = players_.find(peer);
        if (found == players_.end() || found->second.closing ||
            !std::exchange(found->second.dropsUntold, false))
            continue;
        // The count is a running total, not the drops since the last notice: three drops before
        // one sweep and two before the next are told as 3 and then 5.
        Send(peer, net::Throttled{found->second.droppedOverRate});
    }
    untoldDrops_.clear();
}

void Relay::SetRoundTrip(PeerId peer, std::uint32_t milliseconds) {
    if (auto found = players_.find(peer); found != players_.end()) found->second.roundTripMs = milliseconds;
}

std::optional<std::uint32_t> Relay::RoundTripMs(PeerId peer) const {
    auto found = players_.find(peer);
    if (found == players_.end()) return std::nullopt;
    return found->second.roundTripMs;
}

std::vector<net::RoomInfo> Relay::OpenRooms() const {
    std::vector<net::RoomInfo> open;
    for (const auto& room : rooms_) {
        if (!room.CanEnter()) continue;
        open.push_back({room.name, static_cast<std::uint8_t>(room.members.size()), room.maxPlayers});
        if (open.size() == net::kMaxRoomsListed) break;
    }
    return open;
}

void Relay::Handle(Player& player, net::Message& message) {
    std::visit(
        Overloaded{
            [&](const net::Hello& m) { Greet(player, m); },
            [&](const net::ListRooms&) { Send(player.id, net::RoomList{OpenRooms()}); },
            [&](const net::CreateRoom& m) { Create(player, m); },
            [&](const net::JoinRoom& m) { Join(player, FindRoom(m.roomName), net::Request::joinRoom); },
            [&](const net::JoinRandomRoom&) {
                // Not a random pick: the first room in the list that can be entered. New rooms are
                // appended, so the oldest ones fill up first.
                auto room =
                    std::find_if(rooms_.begin(), rooms_.end(), [](const Room& r) { return r.CanEnter(); });
                Join(player, room == rooms_.end() ? nullptr : &*room, net::Request::joinRandomRoom);
            },
            [&](const net::LeaveRoom&) {
                if (player.room != nullptr) Leave(player, true, false);
            },
            [&](const net::CloseRoom&) {
                if (player.room == nullptr)
                    return Fail(player, net::Request::closeRoom, net::Failure::notInRoom);
                if (player.room->host != player.id) {
                    // The attempt is both logged and answered, unlike most forbidden messages,
                    // because the client is waiting for the result of a request.
                    Forbid(player, "closing a room it does not host");
                    return Fail(player, net::Request::closeRoom, net::Failure::notHost);
                }
                // The members stay and play on; only newcomers are kept out, and no message opens
                // the room again.
                player.room->open = false;
            },
            [&](const net::Ping& m) { Send(player.id, net::Pong{m.stamp}); },
            [&](const net::CreateObject& m) { CreateObject(player, m); },
            [&](const net::Call& m) { Forward(player, m); },
            [&](net::StreamItem& m) { Stream(player, m); },
            // The decoder lets through only what clients send; nothing else reaches here.
            [&](const auto&) {},
        },
        message);
}

void Relay::Greet(Player& player, const net::Hello& hello) {
    if (player.greeted) return Forbid(player, "a second hello");
    if (hello.version != config_.gameVersion) {
        return Refuse(player, "this relay serves game version " + config_.gameVersion + ", not \"" +
                                  hello.version + "\"");
    }
    if (hello.playerName.empty()) return Refuse(player, "a player name is needed");
    player.greeted = true;
    player.name = hello.playerName;
    Send(player.id, net::Welcome{player.id});
}

void Relay::Create(Player& player, const net::CreateRoom& request) {
    if (player.room != nullptr) return Fail(player, net::Request::createRoom, net::Failure::alreadyInRoom);
    if (!request.roomName.empty() && FindRoom(request.roomName) != nullptr) {
        return Fail(player, net::Request::createRoom, net::Failure::nameTaken);
    }
    Room& room = rooms_.emplace_back();
    room.name = request.roomName.empty() ? UnusedRoomName() : request.roomName;
    room.maxPlayers = request.maxPlayers == 0 ? std::uint8_t(net::kMaxRoomPlayers) : request.maxPlayers;
    room.host = player.id;
    ++roomsMade_;
    // The creator gets RoomCreated first and then, from Enter, the same RoomJoined as anyone who
    // joins.
    Send(player.id, net::RoomCreated{room.name});
    Enter(player, room);
}

void Relay::Join(Player& player, Room* room, net::Request request) {
    if (player.room != nullptr) return Fail(player, request, net::Failure::alreadyInRoom);
    if (room == nullptr) return Fail(player, request, net::Failure::noRoom);
    if (!room->open) return Fail(player, request, net::Failure::roomClosed);
    // The room is known to be open here, so a room that still cannot be entered is reported as
    // full.
    if (!room->CanEnter()) return Fail(player, request, net::Failure::roomFull);
    Enter(player, *room);
}

void Relay::CreateObject(Player& player, const net::CreateObject& request) {
    Room* room = player.room;
    if (room == nullptr) return Fail(player, net::Request::createObject, net::Failure::notInRoom);
    // Views below kFirstCreatedView belong to the scene and cannot be claimed. A room that has
    // reached its object limit is also answered with viewTaken.
    bool taken = request.viewId < net::kFirstCreatedView ||
                 std::any_of(room->objects.begin(), room->objects.end(),
                             [&](const net::ObjectInfo& o) { return o.viewId == request.viewId; });
    if (taken || room->objects.size() >= net::kMaxRoomObjects) {
        return Fail(player, net::Request::createObject, net::Failure::viewTaken);
    }
    const auto& object =
        room->objects.emplace_back(net::ObjectInfo{player.id, request.viewId, request.templateName});
    for (PeerId member : room->members)
        Send(member, net::ObjectCreated{object});
}

// Needs a player who is in a room. It is not a pure check: an accepted join request is recorded in
// askedToJoin, so asking twice about the same call gives different answers. Enter clears the flag,
// which allows one such request per stay in a room.
bool Relay::MayCall(Player& player, const net::Call& call) {
    Room& room = *player.room;
    bool sceneView = call.viewId < net::kFirstCreatedView;
    if (!sceneView && std::none_of(room.objects.begin(), room.objects.end(),
                                   [&](const net::ObjectInfo& o) { return o.viewId == call.viewId; })) {
        Forbid(player, "a call through view " + std::to_string(call.viewId) + " that its room does not have");
        return false;
    }
    if (room.host != player.id && Contains(kHostOnlyCalls, call.method)) {
        Forbid(player, "\"" + call.method + "\", which only the host may call");
        return false;
    }
    if (call.method == kJoinRequestCall) {
        if (room.host == player.id || player.askedToJoin) {
            Forbid(player, "a join request it may not make");
            return false;
        }
        player.askedToJoin = true;
    }
    return true;
}

void Relay::Forward(Player& player, const net::Call& call) {
    if (player.room == nullptr) return Forbid(player, "a call outside any room");
    if (!MayCall(player, call)) return;
    Room& room = *player.room;
    net::CallDelivered delivered{player.id, call.viewId, call.method, call.arguments};
    for (PeerId member : room.members) {
        // With members 1 (the host), 2 and 3, a call from 2 goes to 1, 2 and 3 for all, to 1 alone
        // for host, and to 1 and 3 otherwise.
        bool wanted = call.target == net::CallTarget::all ||
                      (call.target == net::CallTarget::host ? member == room.host : member != player.id);
        if (wanted) Send(member, delivered);
    }
    if (call.method != kKickCall || call.arguments.empty()) return;
    const auto* kicked = std::get_if<std::string>(&call.arguments.front());
    if (kicked == nullptr) return;
    for (PeerId member : room.members) {
        Player& other = players_.at(member);
        // The call was delivered above while the kicked player was still a member. Leave changes
        // room.members, so the loop must end here; with two players of the same name, only the one
        // who entered first goes.
        if (member != room.host && other.name == *kicked) return Leave(other, true, true);
    }
}

void Relay::Stream(Player& player, net::StreamItem& item) {
    if (player.room == nullptr) return Forbid(player, "a stream item outside any room");
    Room& room = *player.room;
    bool owned = std::any_of(room.objects.begin(), room.objects.end(), [&](const net::ObjectInfo& o) {
        return o.viewId == item.viewId && o.ownerId == player.id;
    });
    if (!owned)
        return Forbid(player, "a stream item for view " + std::to_string(item.viewId) + " it does not own");
    net::StreamDelivered delivered{player.id, item.viewId, item.tick, std::move(item.data)};
    for (PeerId member : room.members) {
        if (member != player.id) Send(member, delivered);
    }
}

void Relay::Enter(Player& player, Room& room) {
    net::PlayerInfo entering{player.id, player.name};
    // The others are told before the newcomer joins the list, so it gets no PlayerEntered about
    // itself; it finds itself in the player list of RoomJoined instead.
    for (PeerId member : room.members)
        Send(member, net::PlayerEntered{entering});
    room.members.push_back(player.id);
    // A plain pointer into rooms_: the rooms must never move in memory, and Leave has to clear it
    // before a room is removed.
    player.room = &room;
    player.askedToJoin = false;
    net::RoomJoined joined{room.name, room.host, room.maxPlayers, {}, room.objects};
    for (PeerId member : room.members)
        joined.players.push_back({member, players_.at(member).name});
    Send(player.id, joined);
}

// Needs a player who is in a room. `told` is false when the connection is already gone and there
// is nobody to answer. The player's objects go with it, and the PlayerLeft sent to the rest names
// the host from then on.
void Relay::Leave(Player& player, bool told, bool kicked) {
    Room& room = *player.room;
    player.room = nullptr;
    std::erase(room.members, player.id);
    std::erase_if(room.objects, [&](const net::ObjectInfo& o) { return o.ownerId == player.id; });
    if (told) Send(player.id, net::RoomLeft{kicked});
    if (room.members.empty()) {
        rooms_.remove_if([&](const Room& r) { return &r == &room; });
        // The room is destroyed at this point, so `room` must not be used any more.
        return;
    }
    // Enter appends, so the front is the member who has been in the room longest. If host 1 leaves
    // 1, 2 and 3, player 2 becomes host.
    if (room.host == player.id) room.host = room.members.front();
    for (PeerId member : room.members)
        Send(member, net::PlayerLeft{player.id, room.host});
}

Relay::Room* Relay::FindRoom(const std::string& name) {
    auto found = std::find_if(rooms_.begin(), rooms_.end(), [&](const Room& r) { return r.name == name; });
    return found == rooms_.end() ? nullptr : &*found;
}

std::string Relay::UnusedRoomName() {
    // Every room made counts, named or not. After two rooms, the second of them called "Room 3" by
    // its creator, the search starts at 3, finds it taken and returns "Room 4".
    for (std::uint64_t n = roomsMade_ + 1;; ++n) {
        std::string name = "Room " + std::to_string(n);
        if (FindRoom(name) == nullptr) return name;
    }
}

void Relay::Send(PeerId peer, const net::Message& message) {
    // One buffer serves all messages and is rewritten by the next Send, so an output must copy
    // whatever it keeps beyond the call.
    net::Encode(message, packet_);
    output_.Send(peer, packet_, net::DeliveryOf(message));
}

void Relay::Fail(Player& player, net::Request request, net::Failure failure) {
    Send(player.id, net::RequestFailed{request, failure});
}

void Relay::Refuse(Player& player, std::string reason) {
    if (reason.size() > net::kMaxReasonLength) {
        // Cut between characters: a reason must stay clean text.
        std::size_t end = net::kMaxReasonLength;
        // In UTF-8, bytes of the form 10xxxxxx continue a character. With a limit of 10 and a
        // three-byte character at bytes 9 to 11, byte 10 is such a byte, so the cut moves back to
        // 9 and drops the whole character.
        while (end > 0 && (static_cast<unsigned char>(reason[end]) & 0xC0) == 0x80)
            --end;
        reason.resize(end);
    }
    Send(player.id, net::Refused{std::move(reason)});
    player.closing = true;
    // The reason has to be sent before this call. The player's entry stays until Disconnected, so
    // callers can still use their reference.
    output_.Disconnect(player.id);
}

void Relay::Forbid(const Player& player, const std::string& what) {
    ++stats_.forbidden;
    Log::Warning("relay: ignored from player ", player.id, ": ", what);
}

}  // namespace vantrek::relay
