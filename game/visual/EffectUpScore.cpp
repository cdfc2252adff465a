#include "game/visual/EffectUpScore.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(EffectUpScore);

void EffectUpScore::Reflect(ClassBuilder<EffectUpScore>& t) {
    t.Field("textEffect", &EffectUpScore::textEffect,
            Optional{"the Text on the same object when there is none"})
        .Field("timeEffect", &EffectUpScore::timeEffect)
        .Field("valueTarget", &EffectUpScore::valueTarget)
        .Field("runTime", &EffectUpScore::runTime)
        .Field("running", &EffectUpScore::running)
        .Method("StartEffect", &EffectUpScore::StartEffect);
}

void EffectUpScore::StartEffect(float value) {
    valueTarget = value;
    runTime = 0;
    running = timeEffect > 0;
    Show(running ? 0 : value);
}

void EffectUpScore::Update() {
    if (!running) return;
    runTime += Time::deltaTime();
    const float share = std::min(1.0f, runTime / timeEffect);
    Show(valueTarget * share);
    if (share >= 1) running = false;
}

void EffectUpScore::Show(float value) {
    Text* label = textEffect ? textEffect.Get() : gameObject().GetComponent<Text>();
    if (label) label->text = std::to_string(Mathf::RoundToInt(value));
}

}  // namespace vantrek
