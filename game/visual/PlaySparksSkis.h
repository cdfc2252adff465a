#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/ParticleSystem.h"

namespace vantrek {

// The sparks at the edges of a hoverboard model, struck when the board rides along a wall.
//
// JSON: {"type": "PlaySparksSkis", "parLeft": "SparksLeft", "parRight": "SparksRight"}
class PlaySparksSkis : public Component {
    VANTREK_COMPONENT(PlaySparksSkis)
    static void Reflect(ClassBuilder<PlaySparksSkis>& t);

    Ref<ParticleSystem> parLeft;
    Ref<ParticleSystem> parRight;

    // The sparks of that side stop and play again from their start; a missing effect is skipped.
    void PlayParticle(bool leftSide);
};

}  // namespace vantrek
