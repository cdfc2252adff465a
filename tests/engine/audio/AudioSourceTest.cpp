/*
 * Checks how long an audio source plays, which calls end it early, and how clips come from WAV
 * files and from the library. Source tests set a clip of known length, call Play, and then step
 * the world by hand, so time passes only through Frame and is counted in frames of 1/60 s. The
 * clip and library tests stand apart from that fixture: they write small files to the temp folder,
 * or put a clip into the shared library and set it through the reflected field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace vantrek {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->clip = AudioClip::OfLength("coin", 1.0);
    }

    // Frames run until the source stops, at most `limit`.
    int FramesUntilSilent(int limit = 1000) {
        // The state is tested before each frame, so a source that is already silent gives 0, and
        // one that never stops gives exactly `limit`.
        int frames = 0;
        while (source->isPlaying() && frames < limit) {
            world.Frame(kFrame);
            ++frames;
        }
        return frames;
    }

    World world;
    AudioSource* source = nullptr;
};

struct PitchCase {
    float pitch;
    int frames;  // of 1/60 s until a 1 s clip has ended
};

class AudioSourcePitch : public AudioSourceTest, public ::testing::WithParamInterface<PitchCase> {};

// The expected count is 60 / pitch: at 0.75 the 1 s clip lasts 1.333 s, which is 80 frames, and at
// 2.0 it lasts 30.
TEST_P(AudioSourcePitch, PlaysForTheClipsLengthDividedByItsPitch) {
    source->pitch = GetParam().pitch;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(FramesUntilSilent(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourcePitch,
                         ::testing::Values(PitchCase{1.0f, 60}, PitchCase{0.75f, 80}, PitchCase{2.0f, 30}),
                         [](const ::testing::TestParamInfo<PitchCase>& c) {
                             // Test names may hold only letters, digits and underscores, so 0.75
                             // is written as pitch75Percent.
                             return "pitch" + std::to_string(std::lround(c.param.pitch * 100)) + "Percent";
                         });

TEST_F(AudioSourceTest, LoopingSourcePlaysUntilStopped) {
    source->loop = true;
    source->Play();
    // 600 frames are ten lengths of the clip; getting the limit back means the source was still
    // playing.
    EXPECT_EQ(FramesUntilSilent(600), 600);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsAOneShotAtOnce) {
    source->Play();
    world.Frame(kFrame);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // One more frame makes sure that the update does not start the stopped sound again.
    world.Frame(kFrame);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainStartsFromTheBeginning) {
    source->Play();
    for (int i = 0; i < 30; ++i)
        world.Frame(kFrame);
    // Half the clip is over here. A Play that merely went on would leave 30 frames, not 60.
    source->Play();
    EXPECT_EQ(FramesUntilSilent(), 60);
}

TEST_F(AudioSourceTest, PitchChangedWhilePlayingChangesTheEnd) {
    source->Play();
    for (int i = 0; i < 30; ++i)
        world.Frame(kFrame);  // half the clip
    // A pitch read only at Play would let the clip end after 30 more frames.
    source->pitch = 0.5f;
    EXPECT_EQ(FramesUntilSilent(), 60);  // the other half second of the clip, at half speed
}

TEST_F(AudioSourceTest, TimeGoesOnWhileTheGameClockIsStopped) {
    // Game time stands still at scale 0, so the unchanged 60 frames show that playback follows
    // real time.
    world.clock().timeScale = 0;
    source->Play();
    EXPECT_EQ(FramesUntilSilent(), 60);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsTheSound) {
    source->loop = true;
    source->Play();
    // No frame runs before the check, so switching off has to silence the source by itself;
    // looping rules out that the clip simply ended.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourceAddedAtRunTimePlays) {
    // The world has already run a frame when the second source appears, unlike the fixture's
    // source, which is there from the start.
    world.Frame(kFrame);
    auto* added = world.CreateObject("Pool")->AddComponent<AudioSource>();
    added->clip = AudioClip::OfLength("jump", 0.5);
    added->Play();
    world.Frame(kFrame);
    EXPECT_TRUE(added->isPlaying());
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioClip, WavFileGivesSamplesAndLength) {
    std::string path = ::testing::TempDir() + "beep.wav";
    {
        // A stereo frame of 16-bit samples is 4 bytes, so the data takes 16000 bytes and 4000 /
        // 8000 gives 0.5 s.
        const int rate = 8000, frames = 4000;  // half a second, stereo
        auto put32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
        auto put16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
        // The stream lives in its own block so that it is flushed and closed before LoadWav opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out.write("RIFF", 4);
        // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header
        // plus the data.
        put32(out, 36 + frames * 4);
        out.write("WAVEfmt ", 8);
        put32(out, 16);
        // Format 1 is plain PCM; the fields after it must agree with each other: channels, rate,
        // bytes per second, bytes per frame, bits per sample.
        put16(out, 1);
        put16(out, 2);
        put32(out, rate);
        put32(out, rate * 4);
        put16(out, 4);
        put16(out, 16);
        out.write("data", 4);
        put32(out, frames * 4);
        for (int i = 0; i < frames * 2; ++i)
            put16(out, static_cast<uint16_t>(i));
    }
    auto clip = AudioClip::LoadWav(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    // Samples are stored interleaved and count up from 0, so index 3 is the right channel of the
    // second frame.
    EXPECT_EQ(clip->samples().at(3), 3);
}

TEST(AudioClip, NotAWavFileGivesNoClip) {
    std::string path = ::testing::TempDir() + "noise.wav";
    std::ofstream(path) << "this is not a sound";
    EXPECT_EQ(AudioClip::LoadWav(path), nullptr);
}

TEST(AudioLibrary, ContentNamesClipsOfTheLibrary) {
    AudioLibrary::Clear();
    AudioLibrary::Add(AudioClip::OfLength("crash", 0.8));
    World world;
    auto* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
    const FieldInfo* field = AudioSource::StaticClass().FindField("clip");
    ASSERT_NE(field, nullptr);
    // The setter demands a resolver for object references; a clip is looked up by name, so this
    // one can answer null.
    struct NoRefs : RefResolver {
        GameObject* ResolveObject(const std::string&) const override { return nullptr; }
    } resolver;
    field->set(static_cast<Component*>(source), "crash", resolver);
    ASSERT_TRUE(source->clip);
    EXPECT_DOUBLE_EQ(source->clip->length(), 0.8);
    EXPECT_EQ(field->get(static_cast<Component*>(source)), "crash");
    EXPECT_THROW(field->set(static_cast<Component*>(source), "crahs", resolver), ContentError)
        << "a misspelt sound is caught when the content loads";
}

}  // namespace
}  // namespace vantrek
