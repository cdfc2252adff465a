#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace vantrek {

// A number label that counts up from 0 to a value in `timeEffect` fixed steps (the run's score and
// coins on the leaderboard page, the best score on the high-score, shop and character pages). While it
// counts, the label grows by `addSizeFont` points and turns `colorEffect` over the first half of the
// steps and comes back over the second; the last step shows the value itself in the label's own look.
//
// JSON: {"type": "EffectUpScore", "myText": "Path/To/Label", "timeEffect": 10, "addSizeFont": 5,
//        "colorEffect": [1, 0.92, 0.016, 1]}
class EffectUpScore : public Component {
    VANTREK_COMPONENT(EffectUpScore)
    static void Reflect(ClassBuilder<EffectUpScore>& t);

    int timeEffect = 10;
    int runTime = 0;
    int timeHalfEffect = 5;
    Color colorEffect{1, 235 / 255.0f, 4 / 255.0f, 1};
    int addSizeFont = 5;
    Ref<Text> myText;
    bool mesEffect = false;
    Color oldColor = Color::white();
    float oldSize = 20;
    float stepScore = 0, stepSize = 0;
    Color stepColor = Color::clear();
    bool runUp = true;
    float scoreNew = 0, scoreRun = 0;

    void StartEffect(float score);
    void FixedUpdate() override;
    // A label hidden while it counts shows its value whole, in its own look, when it comes back.
    void OnDisable() override;

  private:
    void Grow(float direction);
    void Finish();
    void Show(float value);
};

}  // namespace vantrek
