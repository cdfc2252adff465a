/*
 * Checks that messages survive encoding and decoding, and that bad values and malformed packets
 * are refused with a fitting error. Samples holds valid messages for the round trip and buffer
 * tests, while OverLimits holds well-formed packets with forbidden values. Decode also takes the
 * sender, because a message is accepted just from the side that may send it. Errors are matched by
 * a fragment, so their wording can change around it.
 */
#include <gtest/gtest.h>

#include "engine/net/MessageCodec.h"

namespace vantrek::net {
namespace {

Bytes Repeat(std::size_t size) {
    // The parentheses matter: they ask for size copies of 0xAB, where braces would make a list of
    // two bytes.
    return Bytes(size, 0xAB);
}

// Every kind of field: text, numbers, enumerations, bytes, nested records, lists and call arguments.
std::vector<Message> Samples() {
    // The stream item is exactly at its size limit and must pass; OverLimits has the same message
    // one byte larger, which must not. The city name adds characters that take more than one byte
    // in UTF-8.
    return {
        Hello{"v1.0", "Jönköping"},
        CreateRoom{"", 2},
        Call{1,
             CallTarget::all,
             "SendSyncAvatar",
             {Bytes{0xFF, 0xD8, 0x00}, std::string("a;b"), true, -7, 2.5f}},
        StreamItem{1201, 99, Repeat(kMaxStreamItemBytes)},
        RoomList{{{"Room 1", 1, 2}, {"Fast lane", 2, 2}}},
        RoomJoined{"Room 1", 7, 2, {{7, "Host"}, {9, "Guest"}}, {{7, 1700, "PreSyncServer"}}},
        RequestFailed{Request::joinRandomRoom, Failure::noRoom},
        PlayerLeft{9, 7},
        RoomLeft{true},
    };
}

// Compares the kind by variant index and the contents by encoding again: equal bytes mean that
// whatever Encode wrote was read back.
TEST(MessageCodec, EveryKindOfFieldSurvivesTheTrip) {
    for (const auto& message : Samples()) {
        SCOPED_TRACE(std::string(NameOf(message)));
        Bytes packet = Encode(message);
        auto decoded = Decode(packet, OriginOf(message));
        ASSERT_TRUE(decoded.message) << decoded.error;
        EXPECT_EQ(decoded.message->index(), message.index());
        EXPECT_EQ(Encode(*decoded.message), packet);
    }
}

// The relay writes every packet over the last one: a reused buffer, long or short before, holds exactly the
// new packet.
TEST(MessageCodec, EncodingIntoAReusedBufferGivesTheSamePacket) {
    // Declared outside the loop so that a packet lands on the previous one. The room list after
    // the largest stream item is the telling case: a buffer that was not cut down would keep the
    // old tail.
    Bytes reused;
    for (const auto& message : Samples()) {
        SCOPED_TRACE(std::string(NameOf(message)));
        Encode(message, reused);
        EXPECT_EQ(reused, Encode(message));
    }
}

// Compares the arguments themselves rather than their bytes, so a number that came back as another
// kind would fail. 0.25 has an exact binary form, which makes plain equality right for the float.
TEST(MessageCodec, ArgumentsKeepTheirKindsAndValues) {
    Call call{
        1, CallTarget::host, "AskJoinRoom", {std::string("Play42"), std::int32_t(-123456), 0.25f, false}};
    auto decoded = Decode(Encode(call), Origin::client);
    ASSERT_TRUE(decoded.message);
    const auto& back = std::get<Call>(*decoded.message);
    EXPECT_EQ(back.target, CallTarget::host);
    EXPECT_EQ(back.method, "AskJoinRoom");
    EXPECT_EQ(back.arguments, call.arguments);
}

struct RefusedCase {
    const char* what;
    Message message;
    const char* problem;  // part of the error both the validator and the decoder give
};

// Where a limit is a number, the value is just past it: 33 bytes for 32, three players for two, a
// maximum plus one. "\xC3" opens a two-byte UTF-8 character whose second byte is absent.
std::vector<RefusedCase> OverLimits() {
    return {
        {"a live-view frame over 8 KB", StreamItem{1201, 1, Repeat(kMaxStreamItemBytes + 1)}, "data"},
        {"a name over 32 bytes", Hello{"v1.0", std::string(33, 'x')}, "playerName"},
        {"a room of three", CreateRoom{"Big", 3}, "maxPlayers"},
        {"a call target that does not exist", Call{1, CallTarget(3), "X", {}}, "target"},
        {"a control character in a name", JoinRoom{"Room\n1"}, "roomName"},
        {"broken UTF-8 in a name", Hello{"v1.0", "\xC3"}, "playerName"},
        {"too many arguments", Call{1, CallTarget::all, "X", std::vector<Argument>(kMaxArguments + 1, true)},
         "arguments"},
        {"an argument over its size", Call{1, CallTarget::all, "X", {Repeat(kMaxArgumentBytes + 1)}},
         "arguments"},
    };
}

TEST(MessageCodec, ValuesOverTheirLimitsAreRefusedOnBothSides) {
    for (const auto& c : OverLimits()) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Validate(c.message).find(c.problem), std::string::npos) << Validate(c.message);
        // Relies on Encode writing a message without validating it. If Encode refused or trimmed
        // these values, the decoder's own check would not be reached.
        auto decoded = Decode(Encode(c.message), OriginOf(c.message));
        EXPECT_FALSE(decoded.message);
        EXPECT_NE(decoded.error.find(c.problem), std::string::npos) << decoded.error;
    }
}

TEST(MessageCodec, BrokenPacketsAreRefusedWithAReason) {
    Bytes hello = Encode(Hello{"v1.0", "Play1"});
    Bytes truncated(hello.begin(), hello.end() - 1);
    Bytes extra = hello;
    extra.push_back(0);
    // The length says four bytes but two follow.
    Bytes lengthBeyondEnd = {0, 4, 'v', '1'};
    // Eleven 0xFF bytes follow the first. The expected error is "too long", not "ends early", so
    // the decoder has to give up on the number before the packet runs out.
    Bytes endlessNumber(12, 0xFF);
    endlessNumber[0] = 0;
    struct Case {
        const char* what;
        Bytes packet;
        Origin sender;
        const char* error;
    };
    // The same hello bytes are valid from a client, so in the relay's case the sender alone causes
    // the refusal. The oversized packet must fail for its size, whatever its zeros would decode
    // to.
    std::vector<Case> cases = {
        {"empty", {}, Origin::client, "ends early"},
        {"cut short", truncated, Origin::client, "ends early"},
        {"bytes left over", extra, Origin::client, "left over"},
        {"a length beyond the end", lengthBeyondEnd, Origin::client, "ends early"},
        {"an unknown message", {250}, Origin::client, "unknown message"},
        {"a relay's message from a client", Encode(RoomLeft{true}), Origin::client, "may send"},
        {"a client's message from the relay", hello, Origin::relay, "may send"},
        {"an unknown argument kind", {9, 1, 0, 1, 'X', 1, 9}, Origin::client, "argument kind"},
        {"a number that never ends", endlessNumber, Origin::client, "too long"},
        {"a packet over the largest", Bytes(kMaxPacketBytes + 1, 0), Origin::client, "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto decoded = Decode(c.packet, c.sender);
        EXPECT_FALSE(decoded.message);
        EXPECT_NE(decoded.error.find(c.error), std::string::npos) << decoded.error;
    }
}

// The messages are default-constructed, so the expected delivery follows from the kind and not
// from any contents.
TEST(MessageCodec, StreamItemsTravelUnreliablyAndTheRestReliably) {
    EXPECT_EQ(DeliveryOf(StreamItem{}), Delivery::unreliable);
    EXPECT_EQ(DeliveryOf(StreamDelivered{}), Delivery::unreliable);
    EXPECT_EQ(DeliveryOf(Call{}), Delivery::reliable);
    EXPECT_EQ(DeliveryOf(RoomJoined{}), Delivery::reliable);
}

}  // namespace
}  // namespace vantrek::net
