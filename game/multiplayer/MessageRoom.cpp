/*
 * Shows who is in the room and passes the buttons' requests on to the race component, which does
 * the actual work. ResetDefault draws the one-player state, and UpdateStatus moves between that
 * and the two-player state from the shared list of names. Outside a room both leave the dialog as
 * it is.
 */
#include "game/multiplayer/MessageRoom.h"

#include "game/multiplayer/NetworkMagnager.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageRoom);

void MessageRoom::Reflect(ClassBuilder<MessageRoom>& t) {
    t.Field("textTitleMessage", &MessageRoom::textTitleMessage)
        .Field("nameCompetitor", &MessageRoom::nameCompetitor)
        .Field("butKick", &MessageRoom::butKick)
        .Field("butStart", &MessageRoom::butStart);
    t.Method("CallStart", &MessageRoom::CallStart)
        .Method("ResetDefault", &MessageRoom::ResetDefault)
        .Method("UpdateStatus", &MessageRoom::UpdateStatus)
        .Method("ButtonKick", &MessageRoom::ButtonKick)
        .Method("ButtonStart", &MessageRoom::ButtonStart)
        .Method("ButtonClose", &MessageRoom::ButtonClose);
}

void MessageRoom::CallStart() {
    ResetDefault();
}

void MessageRoom::ResetDefault() {
    RealtimeClient* client = NetworkMagnager::Client();
    if (!client || !client->InRoom()) return;
    if (Text* title = textTitleMessage.Get()) title->text = client->RoomName() + " (1/2)";
    if (Text* name = nameCompetitor.Get()) name->text = "COMPETITOR";
    CallOn(butKick.Get(), "ButtonStatus", "Disable");
    CallOn(butStart.Get(), "ButtonStatus", "Disable");
}

void MessageRoom::UpdateStatus() {
    RealtimeClient* client = NetworkMagnager::Client();
    if (!client || !client->InRoom()) return;
    const auto& names = Modules::listNamePlayer;
    // Fewer than two names means the competitor has gone or not yet come, so the title falls back
    // to "(1/2)" and both buttons are disabled again.
    if (names.size() < 2) {
        ResetDefault();
        return;
    }
    if (Text* title = textTitleMessage.Get()) title->text = client->RoomName() + " (2/2)";
    Text* name = nameCompetitor.Get();
    // The list must hold the host's name first: the host reads the other player at index 1, the
    // guest reads the host at index 0. A guest's buttons are not touched here and stay as
    // ResetDefault left them, disabled.
    if (client->IsHost()) {
        if (name) name->text = names[1];
        CallOn(butKick.Get(), "ButtonStatus", "Enable");
        CallOn(butStart.Get(), "ButtonStatus", "Enable");
    } else if (name) {
        name->text = names[0];
    }
}

void MessageRoom::ButtonKick() {
    CallOn(Modules::networkManager.Get(), "NetworkMagnager", "KickPlayer");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageRoom::ButtonStart() {
    CallOn(Modules::networkManager.Get(), "NetworkMagnager", "StartGame");
}

void MessageRoom::ButtonClose() {
    CallOn(Modules::networkManager.Get(), "NetworkMagnager", "CancelRoom");
    FireTrigger(&gameObject(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace vantrek
