#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// Sits on the main page's container: the track's segment pool is shown exactly while the main page is,
// so the shop, the results and the other pages draw without the track behind them.
//
// JSON: {"type": "CheckActiveMain"}
class CheckActiveMain : public Component {
    VANTREK_COMPONENT(CheckActiveMain)
    static void Reflect(ClassBuilder<CheckActiveMain>&) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrek
