/*
 * Crossfades between two looping audio sources that Awake creates silent. Each Update asks
 * PieceOfTheMoment which piece is wanted, lets FadeTo decide which source is the incoming one,
 * then moves both levels and writes them out as volumes. Play just records an override, so a
 * change is heard from the following Update.
 */
#include "game/session/MusicPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/session/Modules.h"
#include "game/track/TerrainController.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MusicPlayer);

void MusicPlayer::Reflect(ClassBuilder<MusicPlayer>& t) {
    t.Field("musicMenu", &MusicPlayer::musicMenu)
        .Field("musicThemes", &MusicPlayer::musicThemes)
        .Field("fadeSeconds", &MusicPlayer::fadeSeconds)
        .Method("Play", &MusicPlayer::Play);
}

void MusicPlayer::Awake() {
    for (Ref<AudioSource>& source : sources_) {
        source = gameObject().AddComponent<AudioSource>();
        source->loop = true;
        source->volume = 0;
    }
}

void MusicPlayer::Play(const std::shared_ptr<const AudioClip>& clip) {
    // Asking for the background clears the override instead of playing that clip, which hands the
    // choice back to the scene.
    instead_ = clip == Modules::audioBackgrond ? nullptr : clip;
}

std::shared_ptr<const AudioClip> MusicPlayer::PieceOfTheMoment() const {
    if (instead_) return instead_;
    if (Modules::statusGame == StatusGame::menu) return musicMenu;
    const TerrainController* track = TerrainController::Current();
    if (!track) return musicMenu;
    // The present scene comes first, the previous one when it has no theme: with three themes,
    // scene 3 after scene 1 gives musicThemes[1].
    for (int scene : {track->indexScenesNow, track->oldIndexScenesNow})
        if (scene >= 0 && static_cast<size_t>(scene) < musicThemes.size())
            return musicThemes[static_cast<size_t>(scene)];
    return musicMenu;
}

void MusicPlayer::FadeTo(const std::shared_ptr<const AudioClip>& piece) {
    AudioSource* incoming = sources_[incoming_].Get();
    // A null piece changes nothing, so whatever plays now goes on.
    if (!piece || !incoming || (incoming->clip == piece && incoming->isPlaying())) return;
    const size_t other = 1 - incoming_;
    AudioSource* outgoing = sources_[other].Get();
    if (!outgoing) return;
    // Back to the piece that is still fading out: it fades in again from where it is.
    if (outgoing->clip != piece || !outgoing->isPlaying()) {
        outgoing->clip = piece;
        outgoing->Play();
        // A newly started piece has to rise from silence, not from the level its source had left.
        levels_[other] = 0;
    }
    incoming_ = other;
}

void MusicPlayer::Update() {
    FadeTo(PieceOfTheMoment());
    // With fadeSeconds 1.5 and a frame of 0.03 s the step is 0.02, so a full fade takes 50 frames.
    // Zero or less switches in one update.
    const float step = fadeSeconds > 0 ? Time::unscaledDeltaTime() / fadeSeconds : 1;
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* source = sources_[i].Get();
        if (!source) continue;
        levels_[i] = std::clamp(levels_[i] + (i == incoming_ ? step : -step), 0.0f, 1.0f);
        source->volume = levels_[i] * static_cast<float>(Modules::volumeBackground);
        // The clamp ends at exactly 0, so the comparison is reliable.
        if (i != incoming_ && levels_[i] == 0 && source->isPlaying()) source->Stop();
    }
}

}  // namespace vantrek
