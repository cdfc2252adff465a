/*
 * Sends nameRoom to the object in networkManagerBox as the argument of ButtonJoinSelect, found by
 * name; without that object a click does nothing.
 */
#include "game/multiplayer/ButtonRoom.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ButtonRoom);

void ButtonRoom::Reflect(ClassBuilder<ButtonRoom>& t) {
    t.Field("nameRoom", &ButtonRoom::nameRoom).Field("networkManagerBox", &ButtonRoom::networkManagerBox);
    t.Method("ClickButton", &ButtonRoom::ClickButton);
}

void ButtonRoom::ClickButton() {
    if (GameObject* lobby = networkManagerBox.Get()) lobby->SendMessage("ButtonJoinSelect", {nameRoom});
}

}  // namespace vantrek
