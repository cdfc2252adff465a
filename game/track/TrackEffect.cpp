#include "game/track/TrackEffect.h"

namespace vantrek::TrackEffect {

GameObject* FirstFree(const std::vector<Ref<GameObject>>& pool) {
    for (const Ref<GameObject>& effect : pool) {
        if (effect && !IsPlaying(*effect)) return effect.Get();
    }
    return nullptr;
}

bool IsPlaying(const GameObject& effect) {
    return effect.activeSelf();
}

void Play(GameObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

void PlayAt(GameObject& effect, Vector3 point) {
    effect.SetParent(nullptr, true);
    effect.transform.SetPosition(point);
    Play(effect);
}

}  // namespace vantrek::TrackEffect
