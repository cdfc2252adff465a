/*
 * Encodes sine waves to IMA ADPCM blocks and decodes them again, checking the sample count and the
 * noise added. Since encoded data comes in whole blocks, the decoder must be told the true number
 * of samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/audio/ImaAdpcm.h"

namespace vantrek {
namespace {

// The amplitude must stay within 32767, or the cast to 16 bits would overflow.
std::vector<int16_t> Sine(size_t count, double hz, double amplitude) {
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(
            amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 22050));
    return samples;
}

// Lengths around the block's size: the padded last block must not leave anything behind or add to it.
class ImaAdpcmLength : public ::testing::TestWithParam<size_t> {};

TEST_P(ImaAdpcmLength, DecodesAsManySamplesAsWereEncodedCloseToThem) {
    const std::vector<int16_t> sound = Sine(GetParam(), 440, 12000);
    const std::vector<uint8_t> blocks = ima_adpcm::Encode(sound);
    EXPECT_EQ(blocks.size() % ima_adpcm::kBlockBytes, 0u);
    const std::vector<int16_t> back =
        ima_adpcm::Decode(blocks.data(), blocks.size(), ima_adpcm::kBlockBytes, sound.size());
    ASSERT_EQ(back.size(), sound.size());
    double error = 0, power = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        error += std::pow(back[i] - sound[i], 2);
        power += std::pow(sound[i], 2);
    }
    // A sound of one sample is just sin(0) = 0, so its power is 0 and it must decode without
    // error.
    EXPECT_LE(error, power * 0.01) << "the noise stays 20 dB under the sound";
}

// One sample more than a block needs a second block that is nearly all padding.
INSTANTIATE_TEST_SUITE_P(Lengths, ImaAdpcmLength,
                         ::testing::Values(1, ima_adpcm::kSamplesPerBlock, ima_adpcm::kSamplesPerBlock + 1,
                                           22050));

TEST(ImaAdpcm, DataShorterThanTheLengthGivesNothing) {
    const std::vector<uint8_t> blocks = ima_adpcm::Encode(Sine(3000, 300, 8000));
    // One missing byte must give an empty result, not the samples that could still be decoded.
    EXPECT_TRUE(ima_adpcm::Decode(blocks.data(), blocks.size() - 1, ima_adpcm::kBlockBytes, 3000).empty());
    EXPECT_TRUE(ima_adpcm::Decode(blocks.data(), blocks.size(), 4, 3000).empty())
        << "a block without samples";
}

}  // namespace
}  // namespace vantrek
