#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/Messages.h"

namespace vantrek::net {

// What came out of a packet: a message that passed every check of its declaration, or why none did.
struct Decoded {
    std::optional<Message> message;
    std::string error;
};

Bytes Encode(const Message& message);
// The same packet written over `out`, whose storage is reused: a relay forwarding thousands of frames a
// second encodes them all into one buffer.
void Encode(const Message& message, Bytes& out);
// Reads one packet from `sender`; a message that `sender` may not send is refused like a broken one.
Decoded Decode(std::span<const std::uint8_t> packet, Origin sender);
// The first field of `message` outside its declared limits, described; empty when all are within them.
std::string Validate(const Message& message);

Delivery DeliveryOf(const Message& message);
// How the message in `packet` travels, read from its number alone: reliable for an unknown number.
Delivery DeliveryOf(std::span<const std::uint8_t> packet);
Origin OriginOf(const Message& message);
std::string_view NameOf(const Message& message);

}  // namespace vantrek::net
