/*
 * Tests how Modules shares a fixed pool of AudioSource components among short sounds, and how it
 * loops music on an object of its own. PlayAudioClipFree picks an idle source from
 * Modules::audioSource and, for coins, derives the pitch from the time since the previous coin.
 * The tests set the world clock directly instead of running frames, so spacing is exact and busy
 * sources stay busy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// Three one-shot sources on the silent backend, which keeps each sound playing for its length.
class SoundHelpersTest : public test::GameStateFixture {
  protected:
    SoundHelpersTest() {
        for (const char* name : {"Source0", "Source1", "Source2"}) {
            auto* source = world.CreateObject(name)->AddComponent<AudioSource>();
            sources.push_back(source);
            // Registered in the same order as in sources, so sources[0] is the one tried first.
            Modules::audioSource.emplace_back(source);
        }
    }

    // Plays one coin at an absolute time and notes its pitch. A coin that is suppressed leaves no
    // entry, so the number of pitches is also the number of sounds played.
    void PlayCoinAt(double time) {
        world.clock().time = time;
        Modules::PlayAudioClipFree(coin, true);
        // Each coin sound is over before the next one, so the first source serves them all.
        if (sources[0]->isPlaying()) pitches.push_back(sources[0]->pitch);
        // No frame passes between coins, so the source would not finish by itself and the next
        // coin would move on to another one.
        sources[0]->Stop();
    }

    std::vector<float> Pitches() const { return pitches; }

    std::shared_ptr<const AudioClip> coin = AudioClip::OfLength("coin", 0.05);
    std::shared_ptr<const AudioClip> button = AudioClip::OfLength("button", 1.0);
    std::vector<AudioSource*> sources;
    std::vector<float> pitches;
};

TEST_F(SoundHelpersTest, ACoinStreakRampsThePitchUpToItsTop) {
    for (int i = 0; i < 8; ++i)
        PlayCoinAt(10 + 0.2 * i);
    // The pitch starts at 0.75 and rises by 0.04 per coin: five steps reach 0.75 + 5 × 0.04 =
    // 0.95, where it stays.
    const std::vector<float> expected{0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f, 0.95f};
    ASSERT_EQ(Pitches().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(Pitches()[i], expected[i], 1e-5) << i;
}

TEST_F(SoundHelpersTest, APauseOfHalfASecondStartsANewStreak) {
    PlayCoinAt(10);
    PlayCoinAt(10.2);
    // The gap is 10.7 − 10.2 = 0.5 seconds, which already counts as a pause, so the pitch drops
    // back to 0.75.
    PlayCoinAt(10.7);
    ASSERT_EQ(Pitches().size(), 3u);
    EXPECT_NEAR(Pitches()[1], 0.79f, 1e-5);
    EXPECT_NEAR(Pitches()[2], 0.75f, 1e-5);
}

TEST_F(SoundHelpersTest, CoinsCloserThanATenthOfASecondPlayOnceAndKeepThePitch) {
    PlayCoinAt(10);
    // Only 0.05 seconds after the first, this coin is silent and does not advance the streak: the
    // one at 10.2 gets the second pitch, 0.79, not the third.
    PlayCoinAt(10.05);
    PlayCoinAt(10.2);
    ASSERT_EQ(Pitches().size(), 2u);
    EXPECT_NEAR(Pitches()[1], 0.79f, 1e-5);
}

TEST_F(SoundHelpersTest, TakesTheFirstIdleSourceAndDropsTheSoundWhenAllAreBusy) {
    sources[0]->clip = button;
    sources[0]->Play();
    Modules::PlayAudioClipFree(button, false);
    EXPECT_TRUE(sources[1]->isPlaying());
    EXPECT_EQ(sources[1]->clip, button);
    EXPECT_EQ(sources[1]->pitch, 1.0f);
    EXPECT_FALSE(sources[2]->isPlaying());

    // Occupies the last idle source. The shout that follows finds all three busy and is dropped,
    // without cutting off a running sound.
    Modules::PlayAudioClipFree(button, false);
    auto shout = AudioClip::OfLength("shout", 1.0);
    Modules::PlayAudioClipFree(shout, false);
    for (AudioSource* source : sources)
        EXPECT_NE(source->clip, shout);
}

TEST_F(SoundHelpersTest, PlaysNothingWithGameSoundsOffOrWithoutAClip) {
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(button, false);
    // Sounds are switched on again so that the missing clip is the only reason left for silence.
    Modules::volumeAction = 1;
    Modules::PlayAudioClipFree(nullptr, false);
    for (AudioSource* source : sources)
        EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundHelpersTest, BackgroundMusicLoopsOnTheGivenObjectAtTheMusicVolume) {
    GameObject* music = world.CreateObject("Music");
    auto theme = AudioClip::OfLength("theme", 0.5);
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop(theme, &music->transform);
    auto* source = music->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, theme);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->volume, 0.0f);
    // 120 frames are two seconds, four times the length of the theme, so the source can only still
    // be playing because it loops. Volume 0 mutes the music but does not stop it.
    for (int i = 0; i < 120; ++i)
        world.Frame(1.0 / 60);
    EXPECT_TRUE(source->isPlaying());

    Modules::volumeBackground = 1;
    Modules::PlayAudioClipLoop(theme, &music->transform);
    // A repeated call reuses the source on the object and updates its volume; a second component
    // would play the theme twice at once.
    EXPECT_EQ(music->GetComponents<AudioSource>().size(), 1u);
    EXPECT_EQ(source->volume, 1.0f);
}

}  // namespace
}  // namespace vantrek
