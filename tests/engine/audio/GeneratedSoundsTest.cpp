/*
 * Checks the sound files that the game's content names: short effects, some with several takes,
 * and long music pieces that loop. The sounds folder is loaded into the shared library before each
 * suite and cleared after it, and the tests only read from it. Effects are checked for format,
 * length and takes that differ; music for format, length and the step at its loop point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"

namespace vantrek {
namespace {

// The sounds the build synthesises, read from its sounds folder as the game reads them.
class GeneratedSounds : public ::testing::Test {
  protected:
    // Loading once per suite rather than per test avoids reading the whole folder for each name.
    // The Clear first drops clips left by other suites, which could hide a missing file.
    static void SetUpTestSuite() {
        AudioLibrary::Clear();
        AudioLibrary::LoadFolder(AudioLibrary::DefaultFolder());
    }
    static void TearDownTestSuite() { AudioLibrary::Clear(); }
};

struct EffectCase {
    const char* name;  // as the content names it
    size_t takes;      // 0: a single file of that name
};

class GeneratedEffect : public GeneratedSounds, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(GeneratedEffect, IsAShortSoundAt44kHzInItsTakes) {
    auto clip = AudioLibrary::Find(GetParam().name);
    ASSERT_TRUE(clip) << "the content's name finds the sound";
    std::vector<std::shared_ptr<const AudioClip>> takes = AudioLibrary::TakesOf(*clip);
    // TakesOf gives an empty list for a sound with a single file, so \"powerup\" expects 0, not 1.
    EXPECT_EQ(takes.size(), GetParam().takes);
    // Puts the single file in the list, so that the format and length checks below do not pass by
    // looping over nothing.
    if (takes.empty()) takes.push_back(clip);
    for (const auto& take : takes) {
        EXPECT_EQ(take->sampleRate(), 44100) << take->name();
        EXPECT_EQ(take->channels(), 1) << take->name();
        EXPECT_GT(take->length(), 0.05) << take->name();
        EXPECT_LT(take->length(), 1.5) << take->name();
    }
    // Starts at the second take; a single file has none and skips the loop.
    for (size_t i = 1; i < takes.size(); ++i)
        EXPECT_NE(takes[i]->samples(), takes[0]->samples()) << "take " << i + 1 << " is a copy of the first";
}

INSTANTIATE_TEST_SUITE_P(
    Effects, GeneratedEffect,
    ::testing::Values(EffectCase{"coin", 3}, EffectCase{"jump", 3}, EffectCase{"roll", 2},
                      EffectCase{"swipe", 3}, EffectCase{"crash", 3}, EffectCase{"button", 2},
                      EffectCase{"powerup", 0}, EffectCase{"boxopen", 0}, EffectCase{"horn", 0},
                      EffectCase{"whistle", 0}, EffectCase{"siren", 0}),
    [](const ::testing::TestParamInfo<EffectCase>& c) { return std::string(c.param.name); });

class GeneratedMusic : public GeneratedSounds, public ::testing::WithParamInterface<const char*> {};

// The step from the last sample to the first is what a loop adds; a click is a step far above the
// ones the music makes itself.
TEST_P(GeneratedMusic, LastsOverAMinuteAndLoopsWithoutAClick) {
    auto piece = AudioLibrary::Find(GetParam());
    ASSERT_TRUE(piece);
    EXPECT_GE(piece->length(), 60.0);
    EXPECT_EQ(piece->sampleRate(), 22050);
    EXPECT_EQ(piece->channels(), 1);
    const std::vector<int16_t>& samples = piece->samples();
    // Guards the median and the front and back reads below, which need samples to be there.
    ASSERT_GT(samples.size(), 2u);
    std::vector<int> steps;
    steps.reserve(samples.size());
    // The subtraction is done in int, so even a step from -32768 to 32767 fits.
    for (size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // Finds the median step without a full sort, which matters with over 1.3 million samples a
    // minute. It reorders `steps`, but the loop point is read from `samples`.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2),
                     steps.end());
    const int typical = steps[steps.size() / 2];
    // Silence would have a median of 0 and a loop step of 0, and would pass the last check.
    EXPECT_GT(typical, 0) << "the piece is not silence";
    // With a median step of 40, a jump of 40 at the loop point passes and one of 41 fails.
    EXPECT_LE(std::abs(samples.front() - samples.back()), typical);
}

INSTANTIATE_TEST_SUITE_P(Pieces, GeneratedMusic,
                         ::testing::Values("music_menu", "music_city", "music_harbour", "music_park"),
                         [](const ::testing::TestParamInfo<const char*>& c) { return std::string(c.param); });

}  // namespace
}  // namespace vantrek
