/*
 * Checks that numbered clips such as coin_1 and coin_2 act as takes of one sound, and that a pitch
 * spread varies each play. The fixture fills the shared library and gives the world an audio
 * system whose backend logs requests before passing them to the silent backend. A test plays the
 * source and then reads `played`, where starts and later changes stand in the order they came.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"

namespace vantrek {
namespace {

// Keeps time as the silent backend does and writes down what each play and change asked for.
class RecordingBackend : public SilentAudioBackend {
  public:
    struct Played {
        std::string clip;
        float pitch;
    };
    // The log belongs to the caller and must outlive the backend, which the audio system takes
    // over.
    explicit RecordingBackend(std::vector<Played>& log) : log_(log) {}
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override {
        log_.push_back({clip.name(), settings.pitch});
        return SilentAudioBackend::Play(clip, settings);
    }
    void Change(VoiceId voice, const VoiceSettings& settings) override {
        // A change brings only a voice and no clip, so the word \"change\" stands where a play has
        // its clip's name.
        log_.push_back({"change", settings.pitch});
        SilentAudioBackend::Change(voice, settings);
    }

  private:
    std::vector<Played>& log_;
};

class AudioTakes : public ::testing::Test {
  protected:
    AudioTakes() {
        AudioLibrary::Clear();
        // The names cover three cases: numbered takes, a name without a suffix, and a suffix that
        // is not a number.
        for (const char* name : {"coin_1", "coin_2", "coin_3", "horn", "music_city"})
            AudioLibrary::Add(AudioClip::OfLength(name, 0.2));
        world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<RecordingBackend>(played)));
        source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
    }
    // The library is shared by the whole process, so these clips must not stay behind for other
    // tests.
    ~AudioTakes() override { AudioLibrary::Clear(); }

    // Runs no frame, because a frame adds \"change\" entries that ClipsPlayed would count as a
    // clip.
    void PlayTimes(const std::string& clip, int times) {
        source->clip = AudioLibrary::Find(clip);
        for (int i = 0; i < times; ++i)
            source->Play();
    }

    std::set<std::string> ClipsPlayed() const {
        std::set<std::string> clips;
        for (const auto& p : played)
            clips.insert(p.clip);
        return clips;
    }

    // Declared before the world so that it is destroyed after it: the world's backend holds a
    // reference to this log.
    std::vector<RecordingBackend::Played> played;
    World world;
    AudioSource* source = nullptr;
};

TEST_F(AudioTakes, TheSoundsNameFindsItsFirstTakeAndEveryTakeKnowsTheOthers) {
    auto coin = AudioLibrary::Find("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "coin_1");
    for (const char* take : {"coin_1", "coin_3"}) {
        std::vector<std::string> names;
        for (const auto& clip : AudioLibrary::TakesOf(*AudioLibrary::Find(take)))
            names.push_back(clip->name());
        EXPECT_EQ(names, (std::vector<std::string>{"coin_1", "coin_2", "coin_3"})) << take;
    }
    // A sound with a single file has an empty list of takes, not a list holding itself.
    EXPECT_TRUE(AudioLibrary::TakesOf(*AudioLibrary::Find("horn")).empty());
    EXPECT_TRUE(AudioLibrary::TakesOf(*AudioLibrary::Find("music_city")).empty())
        << "a name, not a take number";
    EXPECT_FALSE(AudioLibrary::Find("coin_4"));
}

TEST_F(AudioTakes, EachPlayPicksOneOfTheTakes) {
    // With three equally likely takes, the chance that 30 plays miss one of them is about 1 in
    // 64,000.
    PlayTimes("coin", 30);
    EXPECT_EQ(ClipsPlayed(), (std::set<std::string>{"coin_1", "coin_2", "coin_3"}));
}

TEST_F(AudioTakes, AClipThatIsNotTheLibrarysPlaysAsItIs) {
    // This clip shares only its name with the library's coin_2. Choosing takes by name would let
    // coin_1 or coin_3 turn up in the ten plays.
    source->clip = AudioClip::OfLength("coin_2", 0.5);  // a test's own stand-in of the same name
    for (int i = 0; i < 10; ++i)
        source->Play();
    EXPECT_EQ(ClipsPlayed(), (std::set<std::string>{"coin_2"}));
}

struct SpreadCase {
    float spread;
    float pitch;
};

class AudioPitchSpread : public AudioTakes, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(AudioPitchSpread, EachPlayMovesThePitchWithinTheSpreadAndKeepsItWhilePlaying) {
    source->pitchSpread = GetParam().spread;
    source->pitch = GetParam().pitch;
    PlayTimes("horn", 40);
    std::set<float> pitches;
    for (const auto& p : played) {
        // A spread of 0.05 around pitch 0.75 allows 0.7125 to 0.7875; the extra 1e-6 absorbs float
        // rounding.
        EXPECT_GE(p.pitch, GetParam().pitch * (1 - GetParam().spread) - 1e-6f);
        EXPECT_LE(p.pitch, GetParam().pitch * (1 + GetParam().spread) + 1e-6f);
        pitches.insert(p.pitch);
    }
    // Forty plays must give differing pitches when there is a spread, and exactly one pitch when
    // it is 0.
    EXPECT_EQ(pitches.size() > 1, GetParam().spread > 0);
    // The frame passes the source's settings on again: the play keeps the pitch it drew.
    const float drawn = played.back().pitch;
    world.Frame(1.0 / 60);
    // The last log entry now has to come from the frame, or the comparison below would look at the
    // play itself.
    ASSERT_EQ(played.back().clip, "change");
    EXPECT_EQ(played.back().pitch, drawn);
}

INSTANTIATE_TEST_SUITE_P(Spreads, AudioPitchSpread,
                         ::testing::Values(SpreadCase{0, 1}, SpreadCase{0.02f, 1}, SpreadCase{0.05f, 0.75f}),
                         [](const ::testing::TestParamInfo<SpreadCase>& c) {
                             // A spread of 0.05 at pitch 0.75 is named spread5PercentAt75.
                             return "spread" + std::to_string(static_cast<int>(c.param.spread * 100)) +
                                    "PercentAt" + std::to_string(static_cast<int>(c.param.pitch * 100));
                         });

}  // namespace
}  // namespace vantrek
