#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// A number that counts up on its label: from 0 to the target over `seconds` of real time, so a page
// opened while the game clock stands still still counts. The pages' best-score labels use it.
//
// JSON: {"type": "CountUpNumber", "seconds": 1}
class CountUpNumber : public Component {
    VANTREK_COMPONENT(CountUpNumber)
    static void Reflect(ClassBuilder<CountUpNumber>& t);

    float seconds = 1;
    // A best score: it may pass what an int holds.
    float target = 0;
    float elapsed = 0;

    void CountTo(float value);
    void Update() override;

    // Starts the count on the label's own counter, adding one when it has none.
    static void Start(Text* label, float value);

  private:
    void Show();
};

}  // namespace vantrek
