/*
 * Checks clip playback by moving a small tree of objects and reading back where its bones end up.
 * The fixture builds a hero with an arm and a head. Tests start clips with Play, step the world
 * with Run where time matters, and compare the player's answers and the bones with values worked
 * out by hand. Wave lifts the arm by 2 per second, so the arm's height is twice the clip time and
 * shows where the clip stands.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/animation/Animation.h"

namespace vantrek {
namespace {

// "Wave" lifts the arm from y 0 to 2 over one second; "Nod" turns the head.
constexpr const char* kClips = R"({
  "clips": {
    "Wave": {"length": 1, "bones": {"Body/Arm": {"position": [[0, [0, 0, 0]], [1, [0, 2, 0]]]}}},
    "Nod": {"length": 0.5, "bones": {"Head": {"rotation": [[0, [0, 0, 0]], [0.5, [40, 0, 0]]]}}}
  }
})";

class AnimationPlayerTest : public AnimationTest {
  protected:
    void SetUp() override {
        UseAnimation(kClips);
        hero = world.CreateObject("Hero");
        // The inner call makes Body first, so the arm hangs at "Body/Arm" below the hero, the path
        // Wave names for its bone.
        arm = world.CreateObject("Arm", world.CreateObject("Body", hero));
        world.CreateObject("Head", hero);
        // The player reads its clips when it wakes, as it does once content has set its fields.
        hero->SetActive(false);
        player = hero->AddComponent<Animation>();
        player->clips = {"Wave", "Nod"};
        hero->SetActive(true);
    }
    float ArmHeight() const { return arm->transform.localPosition.y; }

    GameObject* hero = nullptr;
    GameObject* arm = nullptr;
    Animation* player = nullptr;
};

// One playback run. The clip time reached is elapsed times speed, wrapped for a loop or held at 1
// for a single run, and armHeight is twice that. At speed 0.75, 1.3 s reaches 0.975, so the arm is
// at 1.95 and still moving; 1.4 s reaches 1.05, past the end.
struct PlayCase {
    const char* name;
    WrapMode wrapMode;
    float speed;
    double elapsed;
    bool playing;
    float armHeight;
};

class PlaybackTest : public AnimationPlayerTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlaybackTest, PlaysForItsLengthOverItsSpeed) {
    const PlayCase& c = GetParam();
    AnimationState* wave = player->GetState("Wave");
    ASSERT_NE(wave, nullptr);
    wave->wrapMode = c.wrapMode;
    wave->speed = c.speed;
    wave->time = 0;
    ASSERT_TRUE(player->Play("Wave"));
    Run(c.elapsed);
    EXPECT_EQ(player->IsPlaying("Wave"), c.playing);
    // At normal speed one frame lifts the arm by 2/60, about 0.033, so this tolerance notices a
    // clip that is a single frame off.
    EXPECT_NEAR(ArmHeight(), c.armHeight, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, PlaybackTest,
    ::testing::Values(PlayCase{"onceHalfWay", WrapMode::once, 1, 0.5, true, 1},
                      PlayCase{"onceEndsAndHoldsItsLastPose", WrapMode::once, 1, 1.1, false, 2},
                      PlayCase{"loopGoesRound", WrapMode::loop, 1, 1.5, true, 1},
                      PlayCase{"loopStillPlayingLater", WrapMode::loop, 1, 4.25, true, 0.5f},
                      PlayCase{"doubleSpeedEndsAtHalfTheLength", WrapMode::once, 2, 0.55, false, 2},
                      PlayCase{"doubleSpeedHalfWay", WrapMode::once, 2, 0.25, true, 1},
                      PlayCase{"slowSpeedStillPlaying", WrapMode::once, 0.75f, 1.3, true, 1.95f},
                      PlayCase{"slowSpeedEnds", WrapMode::once, 0.75f, 1.4, false, 2}),
    [](const ::testing::TestParamInfo<PlayCase>& c) { return std::string(c.param.name); });

TEST_F(AnimationPlayerTest, PlayingByNameStopsAndRewindsTheOthers) {
    player->GetState("Wave")->wrapMode = WrapMode::loop;
    player->Play("Wave");
    Run(0.5);
    ASSERT_TRUE(player->IsPlaying("Wave"));
    player->Play("Nod");
    EXPECT_FALSE(player->IsPlaying("Wave"));
    EXPECT_EQ(player->GetState("Wave")->time, 0);
    EXPECT_TRUE(player->IsPlaying("Nod"));
    // Half of Nod's 0.5 s gives 20 of its 40 degrees, while the arm keeps the height 1 it had when
    // Wave stopped.
    Run(0.25);
    EXPECT_NEAR(ArmHeight(), 1, 0.02f) << "a stopped clip no longer moves its bones";
    EXPECT_NEAR(hero->Find("Head")->transform.localEulerAngles().x, 20, 0.5f);
}

TEST_F(AnimationPlayerTest, PlayingAgainGoesOnFromWhereItsTimeStands) {
    player->Play("Wave");
    Run(0.5);
    player->Play("Wave");
    Run(0.25);
    EXPECT_NEAR(ArmHeight(), 1.5f, 0.02f);
    // Wave stands at 0.75 here, so another half second takes it past its length of 1.
    Run(0.5);
    ASSERT_FALSE(player->IsPlaying("Wave"));
    player->Play("Wave");  // a clip that ran out starts again from its beginning
    Run(0.25);
    EXPECT_NEAR(ArmHeight(), 0.5f, 0.02f);
}

TEST_F(AnimationPlayerTest, MissingClipChangesNothing) {
    player->Play("Nod");
    EXPECT_FALSE(player->Play("Fly"));
    EXPECT_TRUE(player->IsPlaying("Nod"));
    EXPECT_FALSE(player->IsPlaying("Fly"));
    EXPECT_EQ(player->GetState("Fly"), nullptr);
    EXPECT_EQ(player->GetClipLength("Fly"), 0);
    EXPECT_EQ(player->GetClipLength("Nod"), 0.5f);
}

TEST_F(AnimationPlayerTest, ClipsStandStillWhileTheGameClockIsStopped) {
    player->Play("Wave");
    world.clock().timeScale = 0;
    // This is twice Wave's length in real time, so a player that ignored the game clock would have
    // finished.
    Run(2);
    EXPECT_TRUE(player->IsPlaying("Wave"));
    EXPECT_NEAR(ArmHeight(), 0, 0.02f);
}

}  // namespace
}  // namespace vantrek
