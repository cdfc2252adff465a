#pragma once

#include "engine/core/Component.h"
#include "game/session/Modules.h"

namespace vantrek {

// An obstacle on a segment: decides on each pass whether it stands there (or which substitute takes
// its place), drives oncoming vehicles towards the character and sounds their horn once a pass.
class BarrierController : public Component {
    VANTREK_COMPONENT(BarrierController)
    static void Reflect(ClassBuilder<BarrierController>& t);

    float lengthBarrier = 0;
    int percentShow = 100;
    float speedMove = 0;
    Ref<GameObject> objectOther;
    float farMoreHide = 0;
    Ref<GameObject> listLights;
    SoundClip audioHorn;
    int percentPlay = 100;
    static constexpr float distancePlay = 70;
    bool statusPlay = false;
    bool startNow = false;

    void FixedUpdate() override;

    void CallStart();
    void ResetBarrier();

  private:
    void CheckHorn(float z);
};

}  // namespace vantrek
