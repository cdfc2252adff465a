#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/session/AudioBackend.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// Records what the helpers ask of the audio module; sources named in `busy` are playing.
class RecordingAudio : public AudioBackend {
  public:
    struct Play {
        std::string source, clip;
        float pitchOrVolume;
        bool loop;
    };

    bool IsPlaying(GameObject& source) override { return busy.contains(source.name); }
    void PlayOneShot(GameObject& source, const std::string& clip, float pitch) override {
        plays.push_back({source.name, clip, pitch, false});
    }
    void PlayLoop(GameObject& holder, const std::string& clip, float volume) override {
        plays.push_back({holder.name, clip, volume, true});
    }

    std::set<std::string> busy;
    std::vector<Play> plays;
};

class SoundHelpersTest : public test::GameStateFixture {
  protected:
    SoundHelpersTest() {
        AudioBackend::Bind(&audio);
        for (const char* name : {"Source0", "Source1", "Source2"})
            Modules::audioSource.emplace_back(world.CreateObject(name));
    }

    void PlayCoinAt(double time) {
        world.clock().time = time;
        Modules::PlayAudioClipFree("coin", true);
    }

    std::vector<float> Pitches() const {
        std::vector<float> pitches;
        for (const auto& play : audio.plays)
            pitches.push_back(play.pitchOrVolume);
        return pitches;
    }

    RecordingAudio audio;
};

TEST_F(SoundHelpersTest, ACoinStreakRampsThePitchUpToItsTop) {
    for (int i = 0; i < 8; ++i)
        PlayCoinAt(10 + 0.2 * i);
    const std::vector<float> expected{0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f, 0.95f};
    ASSERT_EQ(Pitches().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(Pitches()[i], expected[i], 1e-5) << i;
}

TEST_F(SoundHelpersTest, APauseOfHalfASecondStartsANewStreak) {
    PlayCoinAt(10);
    PlayCoinAt(10.2);
    PlayCoinAt(10.7);
    ASSERT_EQ(Pitches().size(), 3u);
    EXPECT_NEAR(Pitches()[1], 0.79f, 1e-5);
    EXPECT_NEAR(Pitches()[2], 0.75f, 1e-5);
}

TEST_F(SoundHelpersTest, CoinsCloserThanATenthOfASecondPlayOnceAndKeepThePitch) {
    PlayCoinAt(10);
    PlayCoinAt(10.05);
    PlayCoinAt(10.2);
    ASSERT_EQ(Pitches().size(), 2u);
    EXPECT_NEAR(Pitches()[1], 0.79f, 1e-5);
}

TEST_F(SoundHelpersTest, TakesTheFirstIdleSourceAndDropsTheSoundWhenAllAreBusy) {
    audio.busy = {"Source0"};
    Modules::PlayAudioClipFree("button", false);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].source, "Source1");
    EXPECT_EQ(audio.plays[0].pitchOrVolume, 1.0f);

    audio.busy = {"Source0", "Source1", "Source2"};
    Modules::PlayAudioClipFree("button", false);
    EXPECT_EQ(audio.plays.size(), 1u);
}

TEST_F(SoundHelpersTest, PlaysNothingWithGameSoundsOffOrWithoutAClip) {
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree("button", false);
    Modules::volumeAction = 1;
    Modules::PlayAudioClipFree("", false);
    EXPECT_TRUE(audio.plays.empty());
}

TEST_F(SoundHelpersTest, BackgroundMusicLoopsOnTheGivenObjectAtTheMusicVolume) {
    GameObject* music = world.CreateObject("Music");
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop("theme", &music->transform);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].source, "Music");
    EXPECT_EQ(audio.plays[0].clip, "theme");
    EXPECT_TRUE(audio.plays[0].loop);
    EXPECT_EQ(audio.plays[0].pitchOrVolume, 0.0f);
}

}  // namespace
}  // namespace vantrek
