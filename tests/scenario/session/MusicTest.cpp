/*
 * Checks which music piece the main camera plays, how loudly, and how pieces give way to one
 * another, then the one-shot effects. The game runs inside the test: a test changes the scene, a
 * setting or the clip, steps time with Run, and takes a snapshot with Music(). The waits matter,
 * because a change of piece is a cross-fade that is still under way after half a second and
 * finished after two. The effect tests scan the shared pool in Modules::audioSource instead, and
 * stop a source once it is counted so that it is not counted twice.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "game/track/TerrainController.h"
#include "tests/support/RealGame.h"

namespace vantrek::test {
namespace {

// Indexed by the track's indexScenesNow, so the order must match the track's scene numbers, and
// the count the "% 3" used in the tests below.
const char* const kThemeMusic[] = {"music_city", "music_harbour", "music_park"};

// The real game from its loading screen: what the main camera's music plays in the menu and in runs.
class MainGameMusic : public RealGame {
  protected:
    MainGameMusic() {
        Modules::gameGuide = "NO";
        page = PageMainGame::OnMainCamera();
        track = TerrainController::Current();
    }

    struct Heard {
        std::string piece;  // the loudest piece playing on the camera, "" in silence
        float volume = 0;
        int playing = 0;  // pieces playing at once (two while they cross)
    };

    // The empty test takes the first playing source even at volume 0, so muted music still reports
    // its name. After that only a strictly louder source wins: at 0.3 and 0.7 the result is the
    // second piece, volume 0.7, playing 2.
    Heard Music() const {
        Heard heard;
        for (AudioSource* source : world.Find("/MainCamera")->GetComponents<AudioSource>()) {
            if (!source->isPlaying()) continue;
            ++heard.playing;
            if (heard.piece.empty() || source->volume > heard.volume) {
                heard.piece = source->clip->name();
                heard.volume = source->volume;
            }
        }
        return heard;
    }

    // The frame limit makes a run that never reaches play fail at the assertion instead of looping
    // for ever.
    void StartRun() {
        page->ClickPlayGame(false);
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i)
            world.Frame(kFrame);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
    }

    // Reads the scene index at the moment of the call, so a test that changes the scene must keep
    // the old name first if it needs it.
    std::string ThemeNow() const { return kThemeMusic[track->indexScenesNow]; }

    PageMainGame* page = nullptr;
    TerrainController* track = nullptr;
};

TEST_F(MainGameMusic, TheMenuTheRunsThemesAndTheMenuAgainEachHaveTheirPiece) {
    ASSERT_NE(page, nullptr);
    ASSERT_NE(track, nullptr);
    Run(2);
    EXPECT_EQ(Music().piece, "music_menu");
    EXPECT_EQ(Music().volume, 1.0f);
    EXPECT_EQ(Music().playing, 1);

    StartRun();
    Run(2);
    EXPECT_EQ(Music().piece, ThemeNow());
    EXPECT_EQ(Music().playing, 1) << "the menu's piece has faded out";

    // Both values are worked out before the loop body first changes the scene, so the loop visits
    // the two other themes: starting from 1 it takes 2, then 0.
    for (int scene : {(track->indexScenesNow + 1) % 3, (track->indexScenesNow + 2) % 3}) {
        SCOPED_TRACE(kThemeMusic[scene]);
        track->SetNewScene(scene);
        // Half a second lands inside the cross-fade, where both pieces play; the further 1.5
        // seconds let it finish.
        Run(0.5);
        EXPECT_EQ(Music().playing, 2) << "the two pieces cross";
        Run(1.5);
        EXPECT_EQ(Music().piece, kThemeMusic[scene]);
        EXPECT_EQ(Music().volume, 1.0f);
        EXPECT_EQ(Music().playing, 1);
    }

    page->ResetGame();
    Run(2);
    EXPECT_EQ(Music().piece, "music_menu");
    EXPECT_EQ(Music().playing, 1);
}

TEST_F(MainGameMusic, ThePiecesCrossWhileTheGameClockIsStopped) {
    StartRun();
    Run(2);
    Call("/MainCamera", "PageMainGame", "ButtonPauseGameClick");
    // With the time scale at 0, scaled time stands still while Run steps frames, so the fade can
    // only finish if it runs on unscaled time.
    ASSERT_EQ(Time::timeScale(), 0.0f);
    const int next = (track->indexScenesNow + 1) % 3;
    track->SetNewScene(next);
    Run(2);
    EXPECT_EQ(Music().piece, kThemeMusic[next]);
    EXPECT_EQ(Music().playing, 1);
}

TEST_F(MainGameMusic, ABonusRoadKeepsTheThemeUnderItsOwnLoopAndTheThemeComesBack) {
    StartRun();
    Run(2);
    // Copied before the bonus road is laid, so the later comparisons do not depend on what the
    // scene index becomes.
    const std::string theme = ThemeNow();
    track->SetBonusScene();
    Run(2);
    EXPECT_EQ(Music().piece, theme) << "the road is laid in the run's theme's music";
    GameObject* camera = world.Find("/MainCamera");
    // Laying the road leaves the music alone; it is this call that swaps in the bonus loop.
    // Passing audioBackgrond later brings back the run's theme, not the menu's piece.
    Modules::PlayAudioClipLoop(Modules::audioRoadBonus, &camera->transform);
    Run(2);
    EXPECT_EQ(Music().piece, Modules::audioRoadBonus->name());
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &camera->transform);
    Run(2);
    EXPECT_EQ(Music().piece, theme);
}

TEST_F(MainGameMusic, TheMusicSettingSilencesEveryPieceAndBringsItBack) {
    Call("/MainCamera", "PageMainGame", "ButtonSettingClick");
    Call("/Canvas/Setting", "MessageSetting", "ButtonVolumeBGClick");
    // Muting sets the volume to 0 but leaves the sources playing, which is why the piece can still
    // be named below and why 0.1 seconds is enough to restore full volume, with no fade to wait
    // for.
    ASSERT_EQ(Modules::volumeBackground, 0);
    Run(2);
    EXPECT_EQ(Music().volume, 0.0f);
    Call("/Canvas/Setting", "MessageSetting", "ButtonCloseMessage");
    StartRun();
    Run(2);
    EXPECT_EQ(Music().piece, ThemeNow()) << "silent, it still follows the theme";
    EXPECT_EQ(Music().volume, 0.0f);
    Modules::volumeBackground = 1;
    Run(0.1);
    EXPECT_EQ(Music().volume, 1.0f);
}

// The one-shot pool as a run plays a coin: each play picks its take and pitch, and nothing plays with
// the sounds off.
TEST_F(MainGameMusic, EffectsVaryFromPlayToPlayAndFollowTheSoundsSetting) {
    auto coin = AudioLibrary::Find("coin");
    ASSERT_TRUE(coin);
    // Holds distinct pairs of take and pitch, so repeats collapse: twelve plays must give at least
    // seven different pairs.
    std::set<std::pair<std::string, float>> heard;
    for (int i = 0; i < 12; ++i) {
        Modules::PlayAudioClipFree(coin, false);
        for (const Ref<AudioSource>& source : Modules::audioSource)
            if (source && source->isPlaying()) {
                // Reads what was actually played, the take and its pitch, before stopping the
                // source so that the next pass sees only its own play.
                heard.insert({source->take()->name(), source->pitchPlayed()});
                source->Stop();
            }
    }
    EXPECT_GT(heard.size(), 6u) << "two plays of the coin rarely sound the same";

    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(coin, false);
    for (const Ref<AudioSource>& source : Modules::audioSource)
        EXPECT_FALSE(source && source->isPlaying());
}

// Coins collected in a run say so, each a little higher along a streak.
TEST_F(MainGameMusic, CollectedCoinsPlayTheCoinSoundClimbingAlongAStreak) {
    StartRun();
    ASSERT_TRUE(Modules::mainCharacter);
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    std::vector<float> ramp;
    for (int i = 0; i < 3; ++i) {
        hero->RunFunctionItem(TypeItems::coin, 0, false);
        // Matches on the source's clip, so other effects sounding at the same time are left out.
        // Stopping the match keeps one coin from being counted again on the next pass, and so
        // three entries mean one sound per coin.
        for (const Ref<AudioSource>& source : Modules::audioSource)
            if (source && source->isPlaying() && Modules::audioCoin && source->clip == Modules::audioCoin) {
                ramp.push_back(Modules::pitchCoin);
                source->Stop();
            }
        // Moves time on by 0.15 seconds between coins, close enough together for the pitch to go
        // on climbing.
        world.Frame(0.15);
    }
    ASSERT_EQ(ramp.size(), 3u) << "every coin sounds";
    EXPECT_LT(ramp[0], ramp[1]);
    EXPECT_LT(ramp[1], ramp[2]);
}

}  // namespace
}  // namespace vantrek::test
