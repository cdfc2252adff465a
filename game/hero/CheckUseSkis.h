#pragma once

// JSON: {"type": "CheckUseSkis", "boneControllSkis": "Rig/Feet", "meshShowSkis": "Rig/Back/Board"}

#include "engine/core/Component.h"

namespace vantrek {

// Shows a stowed hoverboard on a character's back while the player has one in stock and none is
// attached under the feet.
class CheckUseSkis : public Component {
    VANTREK_COMPONENT(CheckUseSkis)
    static void Reflect(ClassBuilder<CheckUseSkis>& t);

    Ref<GameObject> boneControllSkis;
    Ref<GameObject> meshShowSkis;

    void FixedUpdate() override;
};

}  // namespace vantrek
