/*
 * Codes each sample as a 4-bit step from the one predicted before it, and turns such codes back
 * into samples. Encode chooses a nibble and at once applies it as Decode will, so the next choice
 * starts from the decoded value and rounding errors don't pile up. Each block's header restates a
 * full sample and the step index, so a block decodes without the ones before it.
 */
#include "engine/audio/ImaAdpcm.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vantrek::ima_adpcm {

namespace {

constexpr std::array<int, 89> kSteps{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the nibble without its sign: small moves shrink the step slowly, large ones grow it
// fast.
constexpr std::array<int, 8> kIndexChange{-1, -1, -1, -1, 2, 4, 6, 8};

// The decoder's state; the encoder runs the same one, so both agree on every sample.
struct Channel {
    int predictor = 0;
    int index = 0;

    int16_t Apply(int nibble) {
        const int step = kSteps[static_cast<size_t>(index)];
        // The extra eighth puts the result mid-way in the quarter step that the nibble stands for.
        // At step 16 (index 8), nibble 5 moves by 2 + 16 + 4 = 22 and raises the index to 12.
        int delta = step >> 3;
        if (nibble & 4) delta += step;
        if (nibble & 2) delta += step >> 1;
        if (nibble & 1) delta += step >> 2;
        predictor = std::clamp(predictor + ((nibble & 8) ? -delta : delta), -32768, 32767);
        index = std::clamp(index + kIndexChange[static_cast<size_t>(nibble & 7)], 0, 88);
        return static_cast<int16_t>(predictor);
    }

    // The nibble that comes closest to `sample` from here.
    int Choose(int sample) const {
        // Takes off a whole, a half and a quarter step in turn, the reverse of Apply: at step 16,
        // a sample 22 above the predictor sets 4, leaves 6, skips the half and sets 1, giving 5.
        const int step = kSteps[static_cast<size_t>(index)];
        int difference = sample - predictor;
        int nibble = 0;
        if (difference < 0) {
            nibble = 8;
            difference = -difference;
        }
        if (difference >= step) {
            nibble |= 4;
            difference -= step;
        }
        if (difference >= step >> 1) {
            nibble |= 2;
            difference -= step >> 1;
        }
        if (difference >= step >> 2) nibble |= 1;
        return nibble;
    }
};

}  // namespace

std::vector<uint8_t> Encode(const std::vector<int16_t>& samples) {
    const size_t blocks = (samples.size() + kSamplesPerBlock - 1) / kSamplesPerBlock;
    std::vector<uint8_t> out;
    out.reserve(blocks * kBlockBytes);
    Channel channel;
    for (size_t block = 0; block < blocks; ++block) {
        const size_t first = block * kSamplesPerBlock;
        auto at = [&](size_t i) { return first + i < samples.size() ? samples[first + i] : int16_t{0}; };
        // Only the predictor restarts here; the index carries over, so the step stays fitted to
        // the signal.
        channel.predictor = at(0);
        const auto head = static_cast<uint16_t>(channel.predictor);
        out.insert(out.end(), {static_cast<uint8_t>(head & 0xFF), static_cast<uint8_t>(head >> 8),
                               static_cast<uint8_t>(channel.index), 0});
        for (size_t i = 1; i < kSamplesPerBlock; i += 2) {
            const int low = channel.Choose(at(i));
            channel.Apply(low);
            const int high = channel.Choose(at(i + 1));
            channel.Apply(high);
            // The earlier sample goes in the low nibble, the order in which Decode reads them.
            out.push_back(static_cast<uint8_t>(low | high << 4));
        }
    }
    return out;
}

std::vector<int16_t> Decode(const uint8_t* data, size_t bytes, size_t blockBytes, size_t samples) {
    // A block needs data beyond its 4-byte header; this also keeps the subtraction below from
    // wrapping.
    if (blockBytes <= 4) return {};
    const size_t perBlock = (blockBytes - 4) * 2 + 1;
    // Counted without overflow, whatever length a file claims.
    if (samples == 0 || samples > bytes / blockBytes * perBlock) return {};
    // Rounds up without a sum that could overflow; samples is at least 1 here.
    const size_t blocks = (samples - 1) / perBlock + 1;
    std::vector<int16_t> out;
    out.reserve(blocks * perBlock);
    for (size_t block = 0; block < blocks; ++block) {
        const uint8_t* at = data + block * blockBytes;
        Channel channel;
        channel.predictor = static_cast<int16_t>(static_cast<uint16_t>(at[0] | at[1] << 8));
        // The byte can hold up to 255, but the step table ends at 88.
        channel.index = std::min<int>(at[2], 88);
        out.push_back(static_cast<int16_t>(channel.predictor));
        for (size_t i = 4; i < blockBytes; ++i) {
            out.push_back(channel.Apply(at[i] & 0x0F));
            out.push_back(channel.Apply(at[i] >> 4));
        }
    }
    // Cuts the padding off the last block.
    out.resize(samples);
    return out;
}

}  // namespace vantrek::ima_adpcm
