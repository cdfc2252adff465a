/*
 * Feeds damaged and random packets to Decode and checks what comes out. Seeds supplies valid
 * packets, Mutate damages a copy of one, and ExpectSound holds the rules for the result, which
 * both tests share. The generator is passed along by reference, so a round depends on all the
 * draws before it, and adding or removing a draw changes every later packet.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/net/MessageCodec.h"

// The decoder reads whatever a stranger sends. Mutated valid packets and plain noise from a fixed seed
// must never crash it, and whatever it accepts must pass validation and read back the same.
namespace vantrek::net {
namespace {

std::vector<Bytes> Seeds() {
    return {
        Encode(Hello{"v1.0", "Play1"}),
        Encode(Call{
            1, CallTarget::others, "SendJoinRoom", {std::string("Host;Guest"), Bytes{1, 2, 3}, 1.5f, 3}}),
        Encode(StreamItem{1201, 5, Bytes(300, 7)}),
        Encode(RoomJoined{"Room 1", 7, 2, {{7, "Host"}, {9, "Guest"}}, {{7, 1700, "PreSyncServer"}}}),
        Encode(RoomList{{{"Room 1", 1, 2}}}),
    };
}

// Takes the packet by value, so the seed stays intact for later rounds. One to four edits are
// applied in turn: overwrite a byte, cut the end off, insert a byte or flip one bit. A cut can
// leave nothing, since the new size is 0 to size - 1; the other edits that index or take a
// remainder by the size must therefore skip an empty packet. Inserting works on an empty one, as
// it divides by size + 1.
Bytes Mutate(Bytes packet, std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    int edits = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 0; i < edits; ++i) {
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0:
                if (!packet.empty())
                    packet[random() % packet.size()] = static_cast<std::uint8_t>(byte(random));
                break;
            case 1:
                if (!packet.empty()) packet.resize(random() % packet.size());
                break;
            case 2:
                packet.insert(packet.begin() + static_cast<std::ptrdiff_t>(random() % (packet.size() + 1)),
                              static_cast<std::uint8_t>(byte(random)));
                break;
            default:
                if (!packet.empty())
                    packet[random() % packet.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
        }
    }
    return packet;
}

// Tries the packet as coming from either side, so accepted counts successful decodes, not packets.
// A refusal must carry a reason. The second trip is compared with the first re-encoding, not with
// the packet itself, so accepted input need not be byte for byte what Encode would write.
void ExpectSound(const Bytes& packet, int& accepted) {
    for (Origin sender : {Origin::client, Origin::relay}) {
        auto decoded = Decode(packet, sender);
        if (!decoded.message) {
            EXPECT_FALSE(decoded.error.empty());
            continue;
        }
        ++accepted;
        EXPECT_EQ(Validate(*decoded.message), "");
        Bytes again = Encode(*decoded.message);
        auto second = Decode(again, sender);
        // Leaves just this call on failure, before the empty message would be dereferenced; the
        // test's loop goes on.
        ASSERT_TRUE(second.message) << second.error;
        EXPECT_EQ(Encode(*second.message), again);
    }
}

TEST(DecoderFuzz, MutatedPacketsNeverBreakTheDecoder) {
    std::mt19937 random(20261223);
    auto seeds = Seeds();
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        // Cycles through the five seeds, giving each 4000 mutations.
        ExpectSound(Mutate(seeds[static_cast<std::size_t>(round) % seeds.size()], random), accepted);
    }
    // Some mutations stay valid (a changed character of a name); the decoder is not refusing everything.
    EXPECT_GT(accepted, 100);
}

TEST(DecoderFuzz, NoiseNeverBreaksTheDecoder) {
    std::mt19937 random(7);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 63, so empty packets are tried too. No minimum of accepted packets
        // is asked for here, since noise may well all be refused.
        Bytes noise(random() % 64);
        for (auto& b : noise)
            b = static_cast<std::uint8_t>(random());
        ExpectSound(noise, accepted);
    }
}

}  // namespace
}  // namespace vantrek::net
