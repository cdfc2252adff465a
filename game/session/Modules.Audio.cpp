#include <algorithm>

#include "engine/core/Time.h"
#include "game/session/Modules.h"
#include "game/session/MusicPlayer.h"

namespace vantrek {

namespace {

// Coin pickups closer together than this play one sound; a gap of the streak length starts a new ramp.
constexpr float kCoinSoundSpacing = 0.1f;
constexpr float kCoinStreakGap = 0.5f;

// Empty references are skipped. With every source busy the result is null and the caller drops the
// new sound instead of cutting one off.
AudioSource* FirstIdleSource() {
    for (const Ref<AudioSource>& source : Modules::audioSource) {
        if (source && !source->isPlaying()) return source.Get();
    }
    return nullptr;
}

}  // namespace

void Modules::PlayAudioClipFree(const SoundClip& audio, bool typeCoin) {
    if (!audio || volumeAction < 1) return;
    const float now = Time::time();
    if (typeCoin) {
        if (now - oldTimePlayCoin < kCoinSoundSpacing) return;
        // With the default values a streak climbs 0.75, 0.79, 0.83 and so on up to 0.95 and stays
        // there. An oldTime of 0, as ResetGame leaves it, also starts from the bottom.
        if (oldTime == 0 || now - oldTime >= kCoinStreakGap)
            pitchCoin = minPitchCoin;
        else
            pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
        oldTime = now;
    }
    AudioSource* source = FirstIdleSource();
    if (!source) return;
    // Stamped only once a source is found, so a coin that stayed silent does not hold back the
    // next one.
    if (typeCoin) oldTimePlayCoin = now;
    source->clip = audio;
    source->pitch = typeCoin ? pitchCoin : 1.0f;
    source->Play();
}

void Modules::PlayAudioClipLoop(const SoundClip& audio, Transform* tran) {
    if (!tran) return;
    GameObject& holder = tran->gameObject();
    // The main camera's music player chooses and fades the pieces itself.
    if (auto* music = holder.GetComponent<MusicPlayer>()) {
        music->Play(audio);
        return;
    }
    AudioSource* source = holder.GetComponent<AudioSource>();
    if (!source) source = holder.AddComponent<AudioSource>();
    source->clip = audio;
    source->volume = static_cast<float>(volumeBackground);
    source->loop = true;
    source->Play();
}

}  // namespace vantrek
