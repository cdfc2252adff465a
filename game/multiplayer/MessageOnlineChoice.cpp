/*
 * Both choices pass through OpenInstead, which closes this dialog and then starts the chosen one
 * by component name, so the opened box needs a component registered under that name.
 */
#include "game/multiplayer/MessageOnlineChoice.h"

#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageOnlineChoice);

void MessageOnlineChoice::Reflect(ClassBuilder<MessageOnlineChoice>& t) {
    t.Field("findOpponentsBox", &MessageOnlineChoice::findOpponentsBox)
        .Field("networkBox", &MessageOnlineChoice::networkBox);
    t.Method("ButtonQuickMatch", &MessageOnlineChoice::ButtonQuickMatch)
        .Method("ButtonLobby", &MessageOnlineChoice::ButtonLobby)
        .Method("ButtonCloseBox", &MessageOnlineChoice::ButtonCloseBox);
}

void MessageOnlineChoice::ButtonQuickMatch() {
    OpenInstead(findOpponentsBox.Get(), "MessageFindOpponent");
}

void MessageOnlineChoice::ButtonLobby() {
    OpenInstead(networkBox.Get(), "MessageNetwork");
}

void MessageOnlineChoice::ButtonCloseBox() {
    FireTrigger(&gameObject(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageOnlineChoice::OpenInstead(GameObject* box, std::string_view component) {
    // Closing comes before the null check: with no box set, the dialog still closes and nothing
    // opens. The box is switched on before its trigger and CallStart reach it.
    ButtonCloseBox();
    if (!box) return;
    box->SetActive(true);
    FireTrigger(box, "TriOpen");
    CallOn(box, component, "CallStart");
}

}  // namespace vantrek
