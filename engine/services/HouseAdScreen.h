#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The full-screen page of a shown house ad, built in code (nothing in it is language: a name, a number
// and a cross). A video counts down on real time, so a paused game does not hold it, and reports once
// when it has run out; the close button, or the page going away with its scene, reports the close.
//
// JSON: {"type": "HouseAdScreen", "secondsLeft": 5, "countdown": "/HouseAd/Countdown"}
class HouseAdScreen : public Component {
    VANTREK_COMPONENT(HouseAdScreen)
    static void Reflect(ClassBuilder<HouseAdScreen>& t);

    double secondsLeft = 0;  // 0 for a card: nothing to wait for
    Ref<Text> countdown;

    std::function<void()> onFinished;
    std::function<void()> onClosed;

    // Builds the page for a card (seconds 0) or a video of that many seconds.
    static HouseAdScreen& Build(World& world, double seconds);

    void Update() override;
    void OnDestroy() override;
    void CloseClick();

  private:
    void ReportClosed();
    bool closed = false;
};

}  // namespace vantrek
