#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The pause box: it holds the game clock at 0 while it is open; resume counts 3, 2, 1 on real time
// before the clock runs again, home banks the run and goes back to the menu.
//
// JSON: {"type": "MessagePauseGame", "countTimeResume": "Path", "effectCount": "@Template",
//        "textSetting": "Path", "textGoHome": "Path", "textButUpVideo": "Path"}
class MessagePauseGame : public Component {
    VANTREK_COMPONENT(MessagePauseGame)
    static void Reflect(ClassBuilder<MessagePauseGame>& t);

    Ref<GameObject> countTimeResume;
    Ref<GameObject> effectCount;
    Ref<Text> textSetting;
    Ref<Text> textGoHome;
    Ref<Text> textButUpVideo;

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();
    void Update() override;

    // Whether a pause box is open in the scene: while one is, game time never runs.
    static bool IsOpen();

  private:
    int64_t openedFrame_ = -1;
};

}  // namespace vantrek
