#pragma once

#include "engine/core/Component.h"
#include "game/track/TypeMagnet.h"

namespace vantrek {

// Pulls coins to the magnet power-up, or collects the coins the character passes over in its lane
// while it wears the sneakers or rides a hoverboard. Searches at most ten times a second.
class MagnetController : public Component {
    VANTREK_COMPONENT(MagnetController)
    static void Reflect(ClassBuilder<MagnetController>& t);

    float radiusMagnet = 10;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0;

    void FixedUpdate() override;

    void SetupCoins(GameObject* coinSet, GameObject* objectFollow);

  private:
    bool Silenced() const;
    bool Qualifies(GameObject& coin, const GameObject* hero) const;
};

}  // namespace vantrek
