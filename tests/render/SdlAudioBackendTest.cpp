/*
 * Checks the SDL_mixer backend from two sides: through the general AudioBackend interface, and
 * through a downcast that shows which mixer channel a voice has and how many sound chunks are
 * held. The fixture selects SDL's dummy driver before it creates the backend, then the tests play
 * generated tones and move time with Advance instead of waiting. The fallback test stands outside
 * the fixture because it needs the device to fail to open.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "render/SdlAudioBackend.h"

namespace vantrek {
namespace {

// Builds a mono 16-bit clip; half a second at 22050 Hz gives 11025 samples.
std::shared_ptr<AudioClip> Tone(double seconds) {
    const int rate = 22050;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    // A sawtooth that restarts every 50 samples: it climbs from 0 to 49 * 400 = 19600, inside the
    // int16_t range, and repeats 441 times a second.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>((i % 50) * 400);
    return std::make_shared<AudioClip>("tone", rate, 1, std::move(samples));
}

// SDL's dummy driver consumes sound without hardware, so the mixer runs on any machine.
class SdlAudioBackendTest : public ::testing::Test {
  protected:
    SdlAudioBackendTest() {
        // Must come before Create, because SDL reads the driver's name when it opens audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = SdlAudioBackend::Create();
        // Null when Create gave some other backend, so the fixture's tests assert it before they
        // use it.
        mixer = dynamic_cast<SdlAudioBackend*>(backend.get());
    }
    ~SdlAudioBackendTest() override { unsetenv("SDL_AUDIODRIVER"); }

    std::unique_ptr<AudioBackend> backend;
    SdlAudioBackend* mixer = nullptr;
};

TEST_F(SdlAudioBackendTest, OneShotPlaysOnAChannelAndIsTimedByItsLength) {
    ASSERT_NE(mixer, nullptr);
    auto clip = Tone(0.5);
    VoiceId voice = backend->Play(*clip, {1, 1, false});
    int channel = mixer->ChannelOf(voice);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    // 0.49 s is just short of the 0.5 s clip; the next 0.02 s takes the voice to 0.51 s, past its
    // end.
    backend->Advance(0.49);
    EXPECT_TRUE(backend->IsPlaying(voice));
    backend->Advance(0.02);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_EQ(mixer->ChannelOf(voice), -1);
}

TEST_F(SdlAudioBackendTest, StopHaltsTheChannel) {
    ASSERT_NE(mixer, nullptr);
    auto clip = Tone(2);
    VoiceId voice = backend->Play(*clip, {0.5f, 0.75f, true});
    // Read before the stop, so that SDL_mixer itself can be asked about this channel afterwards.
    int channel = mixer->ChannelOf(voice);
    ASSERT_GE(channel, 0);
    backend->Advance(5);
    EXPECT_TRUE(backend->IsPlaying(voice)) << "a loop plays until stopped";
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(SdlAudioBackendTest, ShortClipsStayResampledAndAPieceOfMusicOnlyWhileItPlays) {
    ASSERT_NE(mixer, nullptr);
    auto coin = Tone(0.3);
    // One second over the limit makes this a long clip, whose chunk is held only while a voice
    // plays it.
    auto piece = Tone(SdlAudioBackend::kLongClipSeconds + 1);
    backend->Play(*coin, {1, 1, false});
    // The 0.3 s coin is over by now, yet its chunk must still be held.
    backend->Advance(0.5);
    EXPECT_EQ(mixer->ChunksHeld(), 1u) << "the next coin plays without resampling";
    VoiceId first = backend->Play(*piece, {1, 1, true});
    VoiceId crossing = backend->Play(*piece, {0.5f, 1, true});
    EXPECT_EQ(mixer->ChunksHeld(), 2u) << "both voices of the piece play one chunk";
    backend->Stop(first);
    EXPECT_EQ(mixer->ChunksHeld(), 2u) << "the other voice still plays it";
    EXPECT_TRUE(Mix_Playing(mixer->ChannelOf(crossing)));
    backend->Stop(crossing);
    // The piece's chunk goes with its last voice, which leaves the coin's.
    EXPECT_EQ(mixer->ChunksHeld(), 1u);
}

TEST_F(SdlAudioBackendTest, LengthOnlyClipsAreTimedButSilent) {
    ASSERT_NE(mixer, nullptr);
    auto clip = AudioClip::OfLength("stand-in", 1);
    VoiceId voice = backend->Play(*clip, {});
    EXPECT_TRUE(backend->IsPlaying(voice));
    // The voice is timed like any other but takes no mixer channel, which ChannelOf reports as -1.
    EXPECT_EQ(mixer->ChannelOf(voice), -1);
}

TEST(SdlAudioBackendFallback, MissingDeviceGivesTheSilentBackend) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Create();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(backend);
    // The null is the expected result here: a backend exists, but it is not the SDL one.
    EXPECT_EQ(dynamic_cast<SdlAudioBackend*>(backend.get()), nullptr);
    auto clip = AudioClip::OfLength("coin", 0.3);
    VoiceId voice = backend->Play(*clip, {});
    backend->Advance(0.2);
    EXPECT_TRUE(backend->IsPlaying(voice));
}

}  // namespace
}  // namespace vantrek
