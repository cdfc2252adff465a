#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// The box shown when a continue costs more keys than the player has. Apply continues once the keys
// suffice and otherwise keeps the box open: only Cancel ends the run. The video button plays a
// rewarded video that pays exactly one continue, and only while this crash is still waiting for it.
//
// JSON: {"type": "MessageBuyKeys"}
class MessageBuyKeys : public Component {
    VANTREK_COMPONENT(MessageBuyKeys)
    static void Reflect(ClassBuilder<MessageBuyKeys>& t);

    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();
    void ButtonViewAdsClick();
    // The rewarded video's outcome: a continue on true, when a video was asked for and is still owed.
    void CallReward(bool watched);

  private:
    bool videoOwed = false;
};

}  // namespace vantrek
