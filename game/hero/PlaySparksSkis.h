#pragma once

// JSON: {"type": "PlaySparksSkis", "parLeft": "SparksLeft", "parRight": "SparksRight"}

#include "engine/core/Component.h"

namespace vantrek {

// The sparks at a hoverboard's two edges, for a ride along a wall.
class PlaySparksSkis : public Component {
    VANTREK_COMPONENT(PlaySparksSkis)
    static void Reflect(ClassBuilder<PlaySparksSkis>& t);

    Ref<GameObject> parLeft;
    Ref<GameObject> parRight;

    void PlayParticle(bool leftSide);
};

}  // namespace vantrek
