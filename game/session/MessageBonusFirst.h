#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// The first-run bonus box; closing it goes on to the end of the run.
//
// JSON: {"type": "MessageBonusFirst"}
class MessageBonusFirst : public Component {
    VANTREK_COMPONENT(MessageBonusFirst)
    static void Reflect(ClassBuilder<MessageBonusFirst>& t);

    void ButtonCloseBox();
};

}  // namespace vantrek
