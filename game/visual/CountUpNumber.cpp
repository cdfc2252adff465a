/*
 * Writes a growing whole number on the label of its own object: CountTo stores the target and
 * zeroes `elapsed`, Update adds unscaled time, and Show redraws from the two.
 */
#include "game/visual/CountUpNumber.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CountUpNumber);

void CountUpNumber::Reflect(ClassBuilder<CountUpNumber>& t) {
    t.Field("seconds", &CountUpNumber::seconds)
        .Field("target", &CountUpNumber::target)
        .Method("CountTo", &CountUpNumber::CountTo);
}

void CountUpNumber::CountTo(float value) {
    target = value;
    elapsed = 0;
    Show();
}

void CountUpNumber::Update() {
    if (elapsed >= seconds) return;
    elapsed += Time::unscaledDeltaTime();
    Show();
}

void CountUpNumber::Show() {
    Text* label = gameObject().GetComponent<Text>();
    if (!label) return;
    // The cap makes the last frame land on the target itself: with `seconds` 1 and target 200,
    // 0.25 s shows 50 and 1.02 s shows 200. Zero `seconds` gives the whole target at once.
    const float share = seconds > 0 ? std::fmin(elapsed / seconds, 1.0f) : 1.0f;
    label->text = std::to_string(Mathf::RoundToInt64(static_cast<double>(target) * share));
}

void CountUpNumber::Start(Text* label, float value) {
    if (!label) return;
    CountUpNumber* counter = label->gameObject().GetComponent<CountUpNumber>();
    if (!counter) counter = label->gameObject().AddComponent<CountUpNumber>();
    counter->CountTo(value);
}

}  // namespace vantrek
