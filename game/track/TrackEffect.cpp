#include "game/track/TrackEffect.h"

#include "engine/graphics/ParticleSystem.h"
#include "game/visual/Effects.h"

namespace vantrek::TrackEffect {

namespace {

ParticleSystem* SystemOf(const GameObject& effect) {
    return effect.GetComponent<ParticleSystem>();
}

}  // namespace

GameObject* FirstFree(const std::vector<Ref<GameObject>>& pool) {
    for (const Ref<GameObject>& effect : pool) {
        if (effect && !IsPlaying(*effect)) return effect.Get();
    }
    return nullptr;
}

// An effect plays while it emits or any of its particles lives; one without particles counts as
// playing while it is switched on.
bool IsPlaying(const GameObject& effect) {
    if (!effect.activeInHierarchy()) return false;
    ParticleSystem* system = SystemOf(effect);
    return system ? system->isPlaying() : effect.activeSelf();
}

// A free effect has no particle left, so starting it over is all there is to it.
void Play(GameObject& effect) {
    Effects::Play(&effect);
}

void PlayAt(GameObject& effect, Vector3 point) {
    effect.SetParent(nullptr, true);
    effect.transform.SetPosition(point);
    Play(effect);
}

}  // namespace vantrek::TrackEffect
