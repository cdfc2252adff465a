#pragma once

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"

namespace vantrek::Effects {

// An effect is an object with particle systems on it or below: playing it switches it on and starts
// every one of them from its beginning; null does nothing.
inline void Play(GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    for (ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>()) {
        particles->Stop();
        particles->Play();
    }
}

// For an effect that stays where it is played (a burst at the runner): moved there first.
inline void PlayAt(GameObject* effect, Vector3 position) {
    if (!effect) return;
    effect->transform.SetPosition(position);
    Play(effect);
}

inline void Stop(GameObject* effect) {
    if (!effect) return;
    for (ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>())
        particles->Stop();
}

}  // namespace vantrek::Effects
