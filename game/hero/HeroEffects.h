#pragma once

#include "engine/core/GameObject.h"

namespace vantrek::HeroEffects {

// Effects are objects whose particle systems play as they are switched on, so restarting one is
// switching it off and on again; null does nothing.
inline void Play(GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

inline void Stop(GameObject* effect) {
    if (effect) effect->SetActive(false);
}

}  // namespace vantrek::HeroEffects
