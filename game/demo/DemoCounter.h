#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vantrek {

// Counts ticks of a repeated scheduled call and reports a one-off call by name.
class DemoCounter : public Component {
    VANTREK_COMPONENT(DemoCounter)
    static void Reflect(ClassBuilder<DemoCounter>& t);

    float interval = 0.5f;
    int ticks = 0;
    std::string message = "waiting";
    Ref<GameObject> target;

    void Start() override;
    void Tick();
    void Say(std::string text);
    int Add(int a, int b) const { return a + b; }
};

}  // namespace vantrek
