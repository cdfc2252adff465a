#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// A development overlay: a label that other code may append lines to (`Modules::textDebug`), with the
// frame rate once a second, trimmed to its last 30 lines. The debug key (F3 on the desktop) shows and
// hides it; it starts hidden.
//
// JSON: {"type": "DebugController", "textDebug": "/Path", "checkFPS": true}
class DebugController : public Component {
    VANTREK_COMPONENT(DebugController)
    static void Reflect(ClassBuilder<DebugController>& t);

    Ref<Text> textDebug;
    bool checkFPS = true;

    static constexpr size_t maxLines = 30;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowFPS();
    void TrimLines();

  private:
    float smoothDeltaTime_ = 0;
};

}  // namespace vantrek
