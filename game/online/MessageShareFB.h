#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The main page's share offer: sharing the game unlocks the reward character (Modules.codeHeroReward).
//
// JSON: {"type": "MessageShareFB", "textTitle": "Path", "textNote": "Path", "textButton": "Path"}
class MessageShareFB : public Component {
    VANTREK_COMPONENT(MessageShareFB)
    static void Reflect(ClassBuilder<MessageShareFB>& t);

  public:
    Ref<Text> textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonShareClick();
    void ButtonCloseClick();
};

}  // namespace vantrek
