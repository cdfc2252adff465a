#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace vantrek {

// The pre-made effects of the track (coin sparkles, pick-up bursts) are reused from small pools:
// an effect is free once it has finished playing.
namespace TrackEffect {

GameObject* FirstFree(const std::vector<Ref<GameObject>>& pool);
bool IsPlaying(const GameObject& effect);
// Restarts the effect where it stands.
void Play(GameObject& effect);
// Moves the effect to a world point, leaving whatever it was attached to, and plays it there.
void PlayAt(GameObject& effect, Vector3 point);

}  // namespace TrackEffect

}  // namespace vantrek
