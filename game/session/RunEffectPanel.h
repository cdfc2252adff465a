#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// A panel that opens itself when it starts and goes away after its time, or closes when asked (the
// loading screen's closing curtain). Its object's animator plays "TriOpen" and "TriClose".
//
// JSON: {"type": "RunEffectPanel", "startOpen": true, "timeRun": 1.1}
class RunEffectPanel : public Component {
    VANTREK_COMPONENT(RunEffectPanel)
    static void Reflect(ClassBuilder<RunEffectPanel>& t);

    bool startOpen = true;
    float timeRun = 1.1f;

    void Start() override;
    void CallClose();
};

}  // namespace vantrek
