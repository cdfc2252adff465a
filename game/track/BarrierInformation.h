#pragma once

#include "engine/core/Component.h"
#include "game/track/TypeBarrier.h"
#include "game/track/TypeFalling.h"

namespace vantrek {

// Sits on an obstacle's colliding parts and tells the character's collision logic what it touched.
class BarrierInformation : public Component {
    VANTREK_COMPONENT(BarrierInformation)
    static void Reflect(ClassBuilder<BarrierInformation>& t);

    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    Ref<GameObject> parentBarrier;

    void Awake() override;
};

}  // namespace vantrek
