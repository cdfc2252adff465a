#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The rating prompt: once rated, it is never offered again.
//
// JSON: {"type": "MessageRate", "textTitle": "Path", "textNote": "Path", "textButton": "Path"}
class MessageRate : public Component {
    VANTREK_COMPONENT(MessageRate)
    static void Reflect(ClassBuilder<MessageRate>& t);

    Ref<Text> textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonRateClick();
    void ButtonCloseClick();
};

}  // namespace vantrek
