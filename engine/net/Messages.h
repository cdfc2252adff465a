#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

// Every message between the game and the room relay, declared once. Each struct lists its fields with
// their limits in `fields()`; the codec (MessageCodec.h) derives encoding, decoding and every check from
// those lists, and the position of a struct in `Message` is its number on the wire. Add new messages at
// the end so that older numbers keep their meaning.
namespace vantrek::net {

using Bytes = std::vector<std::uint8_t>;

// How a message travels: in order and certain, or unreliable where the next item soon replaces a lost one.
enum class Delivery : std::uint8_t { reliable, unreliable };

// Who may send a message; a relay refuses what only it may say, and a client what only clients may say.
enum class Origin : std::uint8_t { client, relay };

enum class CallTarget : std::uint8_t { host, others, all };

// The requests a relay can turn down, and why.
enum class Request : std::uint8_t { createRoom, joinRoom, joinRandomRoom, closeRoom, createObject };
enum class Failure : std::uint8_t {
    nameTaken,
    noRoom,
    roomFull,
    roomClosed,
    alreadyInRoom,
    notInRoom,
    notHost,
    viewTaken
};

inline constexpr std::string_view kGameVersion = "v1.0";
inline constexpr std::size_t kMaxVersionLength = 16;
inline constexpr std::size_t kMaxNameLength = 32;
inline constexpr std::size_t kMaxReasonLength = 200;
inline constexpr std::size_t kMaxMethodLength = 64;
inline constexpr std::size_t kMaxArguments = 8;
// A 128 x 128 JPEG picture fits in one argument.
inline constexpr std::size_t kMaxArgumentBytes = 24 * 1024;
inline constexpr std::size_t kMaxStreamItemBytes = 8 * 1024;
inline constexpr std::size_t kMaxRoomsListed = 256;
inline constexpr std::size_t kMaxRoomPlayers = 2;
inline constexpr std::size_t kMaxRoomObjects = 64;
// Nothing a client may send is larger; a relay drops bigger packets unread.
inline constexpr std::size_t kMaxPacketBytes = kMaxArguments * (kMaxArgumentBytes + 8) + 256;
// Views below this number belong to the scene and are shared by the room; created objects use the rest.
inline constexpr std::uint32_t kFirstCreatedView = 1000;

template <class Owner, class Member>
struct Field {
    std::string_view name;
    Member Owner::*member;
    // Largest value of a number or enumeration, most bytes of a text or byte field, most items of a list.
    std::uint64_t limit;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> field(std::string_view name, Member Owner::*member, std::uint64_t limit) {
    return {name, member, limit};
}

// One argument of a remote call.
using Argument = std::variant<bool, std::int32_t, float, std::string, Bytes>;

struct RoomInfo {
    std::string name;
    std::uint8_t players = 0;
    std::uint8_t maxPlayers = 0;
    static constexpr auto fields() {
        return std::tuple{field("name", &RoomInfo::name, kMaxNameLength),
                          field("players", &RoomInfo::players, kMaxRoomPlayers),
                          field("maxPlayers", &RoomInfo::maxPlayers, kMaxRoomPlayers)};
    }
};

struct PlayerInfo {
    std::uint32_t id = 0;
    std::string name;
    static constexpr auto fields() {
        return std::tuple{field("id", &PlayerInfo::id, UINT32_MAX),
                          field("name", &PlayerInfo::name, kMaxNameLength)};
    }
};

struct ObjectInfo {
    std::uint32_t ownerId = 0;
    std::uint32_t viewId = 0;
    std::string templateName;
    static constexpr auto fields() {
        return std::tuple{field("ownerId", &ObjectInfo::ownerId, UINT32_MAX),
                          field("viewId", &ObjectInfo::viewId, UINT32_MAX),
                          field("templateName", &ObjectInfo::templateName, kMaxNameLength)};
    }
};

// ---- sent by clients ----

struct Hello {
    static constexpr std::string_view name = "Hello";
    static constexpr Origin origin = Origin::client;
    std::string version;
    std::string playerName;
    static constexpr auto fields() {
        return std::tuple{field("version", &Hello::version, kMaxVersionLength),
                          field("playerName", &Hello::playerName, kMaxNameLength)};
    }
};

struct ListRooms {
    static constexpr std::string_view name = "ListRooms";
    static constexpr Origin origin = Origin::client;
    static constexpr auto fields() { return std::tuple{}; }
};

// An empty name asks the relay to choose one.
struct CreateRoom {
    static constexpr std::string_view name = "CreateRoom";
    static constexpr Origin origin = Origin::client;
    std::string roomName;
    std::uint8_t maxPlayers = kMaxRoomPlayers;
    static constexpr auto fields() {
        return std::tuple{field("roomName", &CreateRoom::roomName, kMaxNameLength),
                          field("maxPlayers", &CreateRoom::maxPlayers, kMaxRoomPlayers)};
    }
};

struct JoinRoom {
    static constexpr std::string_view name = "JoinRoom";
    static constexpr Origin origin = Origin::client;
    std::string roomName;
    static constexpr auto fields() {
        return std::tuple{field("roomName", &JoinRoom::roomName, kMaxNameLength)};
    }
};

struct JoinRandomRoom {
    static constexpr std::string_view name = "JoinRandomRoom";
    static constexpr Origin origin = Origin::client;
    static constexpr auto fields() { return std::tuple{}; }
};

struct LeaveRoom {
    static constexpr std::string_view name = "LeaveRoom";
    static constexpr Origin origin = Origin::client;
    static constexpr auto fields() { return std::tuple{}; }
};

// Closes the current room to new players; only its host may.
struct CloseRoom {
    static constexpr std::string_view name = "CloseRoom";
    static constexpr Origin origin = Origin::client;
    static constexpr auto fields() { return std::tuple{}; }
};

struct Ping {
    static constexpr std::string_view name = "Ping";
    static constexpr Origin origin = Origin::client;
    std::uint32_t stamp = 0;
    static constexpr auto fields() { return std::tuple{field("stamp", &Ping::stamp, UINT32_MAX)}; }
};

struct CreateObject {
    static constexpr std::string_view name = "CreateObject";
    static constexpr Origin origin = Origin::client;
    std::uint32_t viewId = 0;
    std::string templateName;
    static constexpr auto fields() {
        return std::tuple{field("viewId", &CreateObject::viewId, UINT32_MAX),
                          field("templateName", &CreateObject::templateName, kMaxNameLength)};
    }
};

struct Call {
    static constexpr std::string_view name = "Call";
    static constexpr Origin origin = Origin::client;
    std::uint32_t viewId = 0;
    CallTarget target = CallTarget::others;
    std::string method;
    std::vector<Argument> arguments;
    static constexpr auto fields() {
        return std::tuple{field("viewId", &Call::viewId, UINT32_MAX),
                          field("target", &Call::target, std::uint64_t(CallTarget::all)),
                          field("method", &Call::method, kMaxMethodLength),
                          field("arguments", &Call::arguments, kMaxArguments)};
    }
};

// One serialisation item of a created view; the newest tick wins.
struct StreamItem {
    static constexpr std::string_view name = "StreamItem";
    static constexpr Origin origin = Origin::client;
    static constexpr Delivery delivery = Delivery::unreliable;
    std::uint32_t viewId = 0;
    std::uint32_t tick = 0;
    Bytes data;
    static constexpr auto fields() {
        return std::tuple{field("viewId", &StreamItem::viewId, UINT32_MAX),
                          field("tick", &StreamItem::tick, UINT32_MAX),
                          field("data", &StreamItem::data, kMaxStreamItemBytes)};
    }
};

// ---- sent by the relay ----

struct Welcome {
    static constexpr std::string_view name = "Welcome";
    static constexpr Origin origin = Origin::relay;
    std::uint32_t playerId = 0;
    static constexpr auto fields() { return std::tuple{field("playerId", &Welcome::playerId, UINT32_MAX)}; }
};

// The connection is turned down; the relay closes it after this.
struct Refused {
    static constexpr std::string_view name = "Refused";
    static constexpr Origin origin = Origin::relay;
    std::string reason;
    static constexpr auto fields() { return std::tuple{field("reason", &Refused::reason, kMaxReasonLength)}; }
};

struct RoomList {
    static constexpr std::string_view name = "RoomList";
    static constexpr Origin origin = Origin::relay;
    std::vector<RoomInfo> rooms;
    static constexpr auto fields() { return std::tuple{field("rooms", &RoomList::rooms, kMaxRoomsListed)}; }
};

struct RoomCreated {
    static constexpr std::string_view name = "RoomCreated";
    static constexpr Origin origin = Origin::relay;
    std::string roomName;
    static constexpr auto fields() {
        return std::tuple{field("roomName", &RoomCreated::roomName, kMaxNameLength)};
    }
};

// Sent to a player entering a room, the creator included: everything the room holds.
struct RoomJoined {
    static constexpr std::string_view name = "RoomJoined";
    static constexpr Origin origin = Origin::relay;
    std::string roomName;
    std::uint32_t hostId = 0;
    std::uint8_t maxPlayers = 0;
    std::vector<PlayerInfo> players;
    std::vector<ObjectInfo> objects;
    static constexpr auto fields() {
        return std::tuple{field("roomName", &RoomJoined::roomName, kMaxNameLength),
                          field("hostId", &RoomJoined::hostId, UINT32_MAX),
                          field("maxPlayers", &RoomJoined::maxPlayers, kMaxRoomPlayers),
                          field("players", &RoomJoined::players, kMaxRoomPlayers),
                          field("objects", &RoomJoined::objects, kMaxRoomObjects)};
    }
};

struct RequestFailed {
    static constexpr std::string_view name = "RequestFailed";
    static constexpr Origin origin = Origin::relay;
    Request request = Request::createRoom;
    Failure failure = Failure::noRoom;
    static constexpr auto fields() {
        return std::tuple{field("request", &RequestFailed::request, std::uint64_t(Request::createObject)),
                          field("failure", &RequestFailed::failure, std::uint64_t(Failure::viewTaken))};
    }
};

struct PlayerEntered {
    static constexpr std::string_view name = "PlayerEntered";
    static constexpr Origin origin = Origin::relay;
    PlayerInfo player;
    static constexpr auto fields() { return std::tuple{field("player", &PlayerEntered::player, 0)}; }
};

// Another player left the room; `hostId` is the host from now on.
struct PlayerLeft {
    static constexpr std::string_view name = "PlayerLeft";
    static constexpr Origin origin = Origin::relay;
    std::uint32_t playerId = 0;
    std::uint32_t hostId = 0;
    static constexpr auto fields() {
        return std::tuple{field("playerId", &PlayerLeft::playerId, UINT32_MAX),
                          field("hostId", &PlayerLeft::hostId, UINT32_MAX)};
    }
};

// This player is out of its room: it asked to leave, or the host sent it away.
struct RoomLeft {
    static constexpr std::string_view name = "RoomLeft";
    static constexpr Origin origin = Origin::relay;
    bool kicked = false;
    static constexpr auto fields() { return std::tuple{field("kicked", &RoomLeft::kicked, 1)}; }
};

struct Pong {
    static constexpr std::string_view name = "Pong";
    static constexpr Origin origin = Origin::relay;
    std::uint32_t stamp = 0;
    static constexpr auto fields() { return std::tuple{field("stamp", &Pong::stamp, UINT32_MAX)}; }
};

struct ObjectCreated {
    static constexpr std::string_view name = "ObjectCreated";
    static constexpr Origin origin = Origin::relay;
    ObjectInfo object;
    static constexpr auto fields() { return std::tuple{field("object", &ObjectCreated::object, 0)}; }
};

struct CallDelivered {
    static constexpr std::string_view name = "CallDelivered";
    static constexpr Origin origin = Origin::relay;
    std::uint32_t senderId = 0;
    std::uint32_t viewId = 0;
    std::string method;
    std::vector<Argument> arguments;
    static constexpr auto fields() {
        return std::tuple{field("senderId", &CallDelivered::senderId, UINT32_MAX),
                          field("viewId", &CallDelivered::viewId, UINT32_MAX),
                          field("method", &CallDelivered::method, kMaxMethodLength),
                          field("arguments", &CallDelivered::arguments, kMaxArguments)};
    }
};

struct StreamDelivered {
    static constexpr std::string_view name = "StreamDelivered";
    static constexpr Origin origin = Origin::relay;
    static constexpr Delivery delivery = Delivery::unreliable;
    std::uint32_t senderId = 0;
    std::uint32_t viewId = 0;
    std::uint32_t tick = 0;
    Bytes data;
    static constexpr auto fields() {
        return std::tuple{field("senderId", &StreamDelivered::senderId, UINT32_MAX),
                          field("viewId", &StreamDelivered::viewId, UINT32_MAX),
                          field("tick", &StreamDelivered::tick, UINT32_MAX),
                          field("data", &StreamDelivered::data, kMaxStreamItemBytes)};
    }
};

// The relay dropped reliable messages of this player that came over its rate; `dropped` counts all of
// them since it connected. Sent at the relay's next sweep of its deadlines rather than once per message
// dropped, so that a flood is not answered with another.
struct Throttled {
    static constexpr std::string_view name = "Throttled";
    static constexpr Origin origin = Origin::relay;
    std::uint32_t dropped = 0;
    static constexpr auto fields() { return std::tuple{field("dropped", &Throttled::dropped, UINT32_MAX)}; }
};

// The table: a message's number on the wire is its position here.
using Message = std::variant<Hello, ListRooms, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, CloseRoom,
                             Ping, CreateObject, Call, StreamItem, Welcome, Refused, RoomList, RoomCreated,
                             RoomJoined, RequestFailed, PlayerEntered, PlayerLeft, RoomLeft, Pong,
                             ObjectCreated, CallDelivered, StreamDelivered, Throttled>;

}  // namespace vantrek::net
