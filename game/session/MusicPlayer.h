#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace vantrek {

// The background music, on the main camera: the menu's piece in the menu and, in a run, the piece of
// the theme the track is laid in (on a bonus road, of the theme the run came from). When the piece
// changes, the new one fades in while the old one fades out, on real time, so a pause does not hold a
// fade halfway. The music setting (`Modules.volumeBackground`) is its volume. A clip handed to it by
// `Modules.PlayAudioClipLoop` other than the background (the bonus road's loop) plays instead, until
// the background is asked for again.
//
// JSON: {"type": "MusicPlayer", "musicMenu": "clip", "musicThemes": ["clip", ...], "fadeSeconds": 1.5}
class MusicPlayer : public Component {
    VANTREK_COMPONENT(MusicPlayer)
    static void Reflect(ClassBuilder<MusicPlayer>& t);

    std::shared_ptr<const AudioClip> musicMenu;
    // By the track's scene number: the city, the harbour, the park.
    std::vector<std::shared_ptr<const AudioClip>> musicThemes;
    float fadeSeconds = 1.5f;

    void Play(const std::shared_ptr<const AudioClip>& clip);

    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<const AudioClip> PieceOfTheMoment() const;
    void FadeTo(const std::shared_ptr<const AudioClip>& piece);

    // The piece fading in or playing (`sources_[incoming_]`) and the one fading out.
    std::array<Ref<AudioSource>, 2> sources_;
    std::array<float, 2> levels_{0, 0};
    size_t incoming_ = 0;
    std::shared_ptr<const AudioClip> instead_;
};

}  // namespace vantrek
