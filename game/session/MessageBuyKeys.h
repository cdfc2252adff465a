#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// The box shown when a continue costs more keys than the player has: retry (after getting keys) or
// give up, which ends the run.
//
// JSON: {"type": "MessageBuyKeys"}
class MessageBuyKeys : public Component {
    VANTREK_COMPONENT(MessageBuyKeys)
    static void Reflect(ClassBuilder<MessageBuyKeys>& t);

    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();
};

}  // namespace vantrek
