#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The race's result box (`Modules::resultOnlineBox`): its one button goes back to the menu. The run was
// banked when the result was decided, so the button only takes what came after.
//
// JSON: {"type": "MessageResultOnline", "textButOkay": "Path"}
class MessageResultOnline : public Component {
    VANTREK_COMPONENT(MessageResultOnline)
    static void Reflect(ClassBuilder<MessageResultOnline>& t);

    Ref<Text> textButOkay;

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonOkayClick();
};

}  // namespace vantrek
