#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The room dialog: the room's name and fill, the competitor's name, and for the host the buttons that
// send the competitor away or start the race. The race component calls `UpdateStatus` whenever the
// names in the room change.
//
// JSON: {"type": "MessageRoom", "textTitleMessage": "Path", "nameCompetitor": "Path", "butKick": "Path",
//        "butStart": "Path"}
class MessageRoom : public Component {
    VANTREK_COMPONENT(MessageRoom)
    static void Reflect(ClassBuilder<MessageRoom>& t);

    Ref<Text> textTitleMessage, nameCompetitor;
    Ref<GameObject> butKick, butStart;

    void CallStart();
    void ResetDefault();
    void UpdateStatus();
    void ButtonKick();
    void ButtonStart();
    void ButtonClose();
};

}  // namespace vantrek
