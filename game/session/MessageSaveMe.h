#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The continue offer after a crash: for 3 s the player may pay 2^n keys to go on; when the time runs
// out, or the player taps beside the box, the run ends.
//
// JSON: {"type": "MessageSaveMe", "iconCooldown": "Path", "textKey": "Path", "totalTextKey": "Path",
//        "textSaveMe": "Path", "textButUpVideo": "Path", "timeCooldown": 3}
class MessageSaveMe : public Component {
    VANTREK_COMPONENT(MessageSaveMe)
    static void Reflect(ClassBuilder<MessageSaveMe>& t);

    Ref<Image> iconCooldown;
    Ref<Text> textKey;
    Ref<Text> totalTextKey;
    int timeCooldown = 3;
    bool mesShow = false;
    int totalTime = 0;
    int tunTime = 0;
    Ref<Text> textSaveMe;
    Ref<Text> textButUpVideo;

    void StartShowMessage();
    void FixedUpdate() override;
    void ButtonSaveMeClick();
    void PanelOutsideClick();
};

}  // namespace vantrek
