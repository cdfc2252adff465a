#pragma once

// JSON: {"type": "CallAniRandom", "myAnimator": "#Animator", "nameTrigger": "TriPlay", "timeRandom": [1, 5]}

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace vantrek {

// A decorative flourish of the menu: fires a trigger on a state machine at random intervals.
class CallAniRandom : public Component {
    VANTREK_COMPONENT(CallAniRandom)
    static void Reflect(ClassBuilder<CallAniRandom>& t);

    Ref<Animator> myAnimator;
    std::string nameTrigger = "TriPlay";
    Vector2 timeRandom{1, 5};

    void Awake() override;
    void PlayAnimation();

  private:
    void ScheduleNext();
};

}  // namespace vantrek
