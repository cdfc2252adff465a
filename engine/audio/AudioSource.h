#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace vantrek {

// A clip field as content writes it: the name of a sound of the AudioLibrary.
template <>
struct FieldTraits<std::shared_ptr<const AudioClip>> {
    static Json Get(const std::shared_ptr<const AudioClip>& v) { return v ? Json(v->name()) : Json(nullptr); }
    static void Set(std::shared_ptr<const AudioClip>& v, const Json& j, const RefResolver&);
    static void Copy(std::shared_ptr<const AudioClip>& dst, const std::shared_ptr<const AudioClip>& src,
                     const RefRemap&) {
        dst = src;
    }
};

// Plays a clip on its object; added in content or at run time (the game's one-shot pool).
// Volume, pitch and loop may change while it plays. Switching it off stops it. Each play of a sound
// that comes in takes picks one of them, and `pitchSpread` moves the pitch a random share up or down
// (0.03: up to 3 %), so a sound heard often never repeats exactly.
class AudioSource : public Component {
    VANTREK_COMPONENT(AudioSource)
    static void Reflect(ClassBuilder<AudioSource>& t);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    float pitchSpread = 0;

    void Play();
    void Stop();
    bool isPlaying() const;
    // What the last play chose: the take of the clip and the pitch with its spread.
    const std::shared_ptr<const AudioClip>& take() const { return take_; }
    float pitchPlayed() const { return pitch * pitchVariation_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    VoiceSettings settings() const { return {volume, pitchPlayed(), loop}; }
    VoiceId voice_ = 0;
    std::shared_ptr<const AudioClip> take_;
    float pitchVariation_ = 1;  // of the play in progress, within the spread
};

}  // namespace vantrek
