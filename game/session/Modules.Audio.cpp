#include <algorithm>

#include "engine/core/Time.h"
#include "game/session/AudioBackend.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

// Coin pickups closer together than this play one sound; a gap of the streak length starts a new ramp.
constexpr float kCoinSoundSpacing = 0.1f;
constexpr float kCoinStreakGap = 0.5f;

GameObject* FirstIdleSource(AudioBackend& audio) {
    for (const Ref<GameObject>& source : Modules::audioSource) {
        if (source && !audio.IsPlaying(*source)) return source.Get();
    }
    return nullptr;
}

}  // namespace

void Modules::PlayAudioClipFree(const std::string& audio, bool typeCoin) {
    if (audio.empty() || volumeAction < 1) return;
    const float now = Time::time();
    if (typeCoin) {
        if (now - oldTimePlayCoin < kCoinSoundSpacing) return;
        if (oldTime == 0 || now - oldTime >= kCoinStreakGap)
            pitchCoin = minPitchCoin;
        else
            pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
        oldTime = now;
    }
    AudioBackend* backend = AudioBackend::Current();
    if (!backend) return;
    GameObject* source = FirstIdleSource(*backend);
    if (!source) return;
    if (typeCoin) oldTimePlayCoin = now;
    backend->PlayOneShot(*source, audio, typeCoin ? pitchCoin : 1.0f);
}

void Modules::PlayAudioClipLoop(const std::string& audio, Transform* tran) {
    AudioBackend* backend = AudioBackend::Current();
    if (!backend || !tran) return;
    backend->PlayLoop(tran->gameObject(), audio, static_cast<float>(volumeBackground));
}

}  // namespace vantrek
