#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// A number label that counts up from 0 to a value over `timeEffect` seconds of game time, showing whole
// numbers (the run's score and coins on the leaderboard page, the new best score).
//
// JSON: {"type": "EffectUpScore", "textEffect": "/Path/To/Label", "timeEffect": 1}  (no label: the Text
// on the same object)
class EffectUpScore : public Component {
    VANTREK_COMPONENT(EffectUpScore)
    static void Reflect(ClassBuilder<EffectUpScore>& t);

    Ref<Text> textEffect;
    float timeEffect = 1;
    float valueTarget = 0;
    float runTime = 0;
    bool running = false;

    void StartEffect(float value);
    void Update() override;

  private:
    void Show(float value);
};

}  // namespace vantrek
