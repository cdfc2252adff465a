/*
 * Runs a label's count as a small state machine stepped by FixedUpdate. StartEffect saves the
 * label's look and works out the change per tick; each tick then advances the number and has Grow
 * move size and colour, outwards while `runUp` is set and back afterwards. Finish can end a count
 * at any point, since it needs only the saved look and `scoreNew`.
 */
#include "game/visual/EffectUpScore.h"

#include <string>

#include "engine/core/Mathf.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(EffectUpScore);

void EffectUpScore::Reflect(ClassBuilder<EffectUpScore>& t) {
    t.Field("timeEffect", &EffectUpScore::timeEffect)
        .Field("runTime", &EffectUpScore::runTime)
        .Field("timeHalfEffect", &EffectUpScore::timeHalfEffect)
        .Field("colorEffect", &EffectUpScore::colorEffect)
        .Field("addSizeFont", &EffectUpScore::addSizeFont)
        .Field("myText", &EffectUpScore::myText)
        .Field("mesEffect", &EffectUpScore::mesEffect)
        .Field("oldColor", &EffectUpScore::oldColor)
        .Field("oldSize", &EffectUpScore::oldSize)
        .Field("stepScore", &EffectUpScore::stepScore)
        .Field("stepSize", &EffectUpScore::stepSize)
        .Field("stepColor", &EffectUpScore::stepColor)
        .Field("runUp", &EffectUpScore::runUp)
        .Field("scoreNew", &EffectUpScore::scoreNew)
        .Field("scoreRun", &EffectUpScore::scoreRun)
        .Method("StartEffect", &EffectUpScore::StartEffect);
}

namespace {

// Nothing is clamped here or in Sum, because colour steps are differences and may be negative.
Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

Color Sum(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

}  // namespace

void EffectUpScore::StartEffect(float score) {
    Text* label = myText.Get();
    if (!label) return;
    // The label's own look is taken when no count is under way; a count started again midway
    // starts from that look, not from the grown one.
    if (mesEffect) Finish();
    oldColor = label->color;
    oldSize = static_cast<float>(label->fontSize);
    timeHalfEffect = timeEffect / 2;
    scoreNew = score;
    // With no steps to count in, the value is shown at once and `mesEffect` stays false; this also
    // keeps the division below from zero.
    if (timeEffect < 1) {
        Show(score);
        return;
    }
    stepScore = score / static_cast<float>(timeEffect);
    const float perHalfStep = timeHalfEffect > 0 ? 1.0f / static_cast<float>(timeHalfEffect) : 0.0f;
    // The signed change per tick: from white to the default `colorEffect` in 5 ticks, blue moves
    // by (4/255 - 1) / 5, about -0.2.
    stepColor = Scaled(Sum(colorEffect, Scaled(oldColor, -1)), perHalfStep);
    stepSize = static_cast<float>(addSizeFont) * perHalfStep;
    scoreRun = 0;
    runTime = 0;
    mesEffect = true;
    runUp = true;
    Show(0);
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    scoreRun += stepScore;
    Show(scoreRun);
    if (runTime < timeHalfEffect) {
        runTime += 1;
        Grow(runUp ? 1.0f : -1.0f);
    }
    // With `timeEffect` 10 each half takes 5 ticks: the 5th turns round, the 10th finishes. With 7
    // the halves are 3 ticks, so the 6th finishes and Finish makes up the missing share.
    if (runTime < timeHalfEffect) return;
    if (runUp) {
        runUp = false;
        runTime = 0;
        return;
    }
    Finish();
}

void EffectUpScore::OnDisable() {
    if (mesEffect) Finish();
}

void EffectUpScore::Grow(float direction) {
    Text* label = myText.Get();
    if (!label) return;
    label->color = Sum(label->color, Scaled(stepColor, direction));
    // Sizes are whole points, so a fractional `stepSize` is rounded at each tick; Finish restores
    // the saved size instead of relying on the way back.
    label->fontSize = Mathf::RoundToInt(static_cast<float>(label->fontSize) + stepSize * direction);
}

void EffectUpScore::Finish() {
    mesEffect = false;
    Show(scoreNew);
    Text* label = myText.Get();
    if (!label) return;
    label->color = oldColor;
    label->fontSize = Mathf::RoundToInt(oldSize);
}

void EffectUpScore::Show(float value) {
    if (Text* label = myText.Get()) label->text = std::to_string(Mathf::RoundToInt64(value));
}

}  // namespace vantrek
