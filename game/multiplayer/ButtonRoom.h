#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vantrek {

// A row of the lobby's room list: its button joins the room it names.
//
// JSON: {"type": "ButtonRoom", "nameRoom": "Room1", "networkManagerBox": "Path"}
class ButtonRoom : public Component {
    VANTREK_COMPONENT(ButtonRoom)
    static void Reflect(ClassBuilder<ButtonRoom>& t);

    std::string nameRoom = "Room1";
    Ref<GameObject> networkManagerBox;

    void ClickButton();
};

}  // namespace vantrek
