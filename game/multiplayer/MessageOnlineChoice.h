#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// What the main page's online button opens: a quick match against whoever is waiting, or the room lobby.
//
// JSON: {"type": "MessageOnlineChoice", "findOpponentsBox": "Path", "networkBox": "Path"}
class MessageOnlineChoice : public Component {
    VANTREK_COMPONENT(MessageOnlineChoice)
    static void Reflect(ClassBuilder<MessageOnlineChoice>& t);

    Ref<GameObject> findOpponentsBox, networkBox;

    void ButtonQuickMatch();
    void ButtonLobby();
    void ButtonCloseBox();

  private:
    // Closes this dialog and opens `box` with its `CallStart`.
    void OpenInstead(GameObject* box, std::string_view component);
};

}  // namespace vantrek
