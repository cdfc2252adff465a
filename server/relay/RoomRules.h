#pragma once

#include <array>
#include <string_view>

namespace vantrek::relay {

// Remote calls of the race that only a room's host may make: the name list, sending the other player
// away and the start handshake. Were a guest's obeyed, it could kick the host or start the race.
inline constexpr std::array<std::string_view, 4> kHostOnlyCalls = {"SendJoinRoom", "SendKickPlayer",
                                                                   "SendSyncServer", "SendStartGame"};
// A guest introduces itself to the host once per visit; more would grow the host's name list.
inline constexpr std::string_view kJoinRequestCall = "AskJoinRoom";
// The host names the player to send away; the relay removes that player itself.
inline constexpr std::string_view kKickCall = "SendKickPlayer";

}  // namespace vantrek::relay
