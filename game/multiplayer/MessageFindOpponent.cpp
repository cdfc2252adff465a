/*
 * Runs the search for an opponent as a chain of one-second steps, each scheduled by the one
 * before. CallStart resets the state and enters CheckRooms, which connects, asks for a room or
 * waits in one until two players are there. RunCountTime then takes the chain over and ends by
 * asking NetworkMagnager to start the game. The relay's "no room" answer comes between the steps
 * through a callback, which asks for a new room and leaves the chain to notice it.
 */
#include "game/multiplayer/MessageFindOpponent.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/NetworkMagnager.h"
#include "game/multiplayer/RacePictures.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageFindOpponent);

void MessageFindOpponent::Reflect(ClassBuilder<MessageFindOpponent>& t) {
    t.Field("myAvatar", &MessageFindOpponent::myAvatar)
        .Field("enemyAvatar", &MessageFindOpponent::enemyAvatar)
        .Field("iconLoading", &MessageFindOpponent::iconLoading)
        .Field("numLoading", &MessageFindOpponent::numLoading)
        .Field("randomRoom", &MessageFindOpponent::randomRoom)
        .Field("countTime", &MessageFindOpponent::countTime)
        .Field("isClose", &MessageFindOpponent::isClose)
        .Field("minWaitAlone", &MessageFindOpponent::minWaitAlone)
        .Field("maxWaitAlone", &MessageFindOpponent::maxWaitAlone);
    t.Method("CallStart", &MessageFindOpponent::CallStart)
        .Method("CheckRooms", &MessageFindOpponent::CheckRooms)
        .Method("RunCountTime", &MessageFindOpponent::RunCountTime)
        .Method("UpdateAvatarEnemy", &MessageFindOpponent::UpdateAvatarEnemy)
        .Method("ButtonCloseBox", &MessageFindOpponent::ButtonCloseBox);
}

// The id is kept so that OnDestroy can withdraw the callback, which captures this and must not
// outlive the component. Without a service listener_ stays 0, and CallStart tries again.
void MessageFindOpponent::Start() {
    if (RealtimeService* service = RealtimeService::Current()) {
        RealtimeCallbacks callbacks;
        callbacks.joinRandomFoundNoRoom = [this] { OnJoinRandomFoundNoRoom(); };
        listener_ = service->Listen(std::move(callbacks));
    }
}

void MessageFindOpponent::OnDestroy() {
    if (RealtimeService* service = RealtimeService::Current()) service->Forget(listener_);
}

void MessageFindOpponent::CallStart() {
    // The dialog may be opened before its first frame: it listens from now on.
    if (listener_ == 0) Start();
    NetworkMagnager::EnsureConnected();
    RacePictures::enemyAvatar.reset();
    Modules::fbEnemyAvatar.clear();
    RacePictures::Show(myAvatar.Get(), RacePictures::myAvatar);
    UpdateAvatarEnemy();
    SetShown(iconLoading.Get(), true);
    SetShown(numLoading.Get(), false);
    randomRoom = false;
    isClose = false;
    roomAsked = false;
    countTime = 3;
    countingDown_ = false;
    stepsAlone_ = 0;
    waitAlone_ = 0;
    // Drops a step left over from an earlier search. Otherwise two chains would run side by side
    // and the countdown would lose two numbers a second.
    CancelInvoke();
    CheckRooms();
}

void MessageFindOpponent::CheckRooms() {
    RealtimeClient* client = NetworkMagnager::Client();
    if (client && client->InRoom()) {
        if (client->PlayerCount() == 2) {
            CallOn(Modules::networkManager.Get(), "NetworkMagnager", "SyncAvatar");
            SetShown(iconLoading.Get(), false);
            SetShown(numLoading.Get(), true);
            if (GameObject* number = numLoading.Get())
                if (auto* label = number->GetComponent<Text>()) label->text = std::to_string(countTime);
            countingDown_ = true;
            Invoke("RunCountTime", 1);
            return;
        }
        WaitAlone(*client);
        Invoke("CheckRooms", 1);
        return;
    }
    // randomRoom marks a request as sent, so it is not repeated every second while the answer is
    // due.
    if (!client || !client->IsConnected()) {
        NetworkMagnager::EnsureConnected();
    } else if (client->InLobby() && !randomRoom) {
        // A request the client could not send is asked for again at the next step.
        randomRoom = client->JoinRandomRoom();
    }
    Invoke("CheckRooms", 1);
}

void MessageFindOpponent::WaitAlone(RealtimeClient& client) {
    // A waitAlone_ of 0 means that no wait has been drawn yet. The counter is raised before it is
    // compared, so a draw of 4 returns at steps 1, 2 and 3 and leaves the room at the fourth.
    if (waitAlone_ == 0) waitAlone_ = Random::Range(minWaitAlone, maxWaitAlone + 1);
    if (++stepsAlone_ < waitAlone_) return;
    // Back to the lobby: the next step looks for a waiting player again.
    stepsAlone_ = 0;
    waitAlone_ = 0;
    randomRoom = false;
    // Raised before LeaveRoom, so that it already holds whenever the leaving is reported.
    searchingAgain = true;
    client.LeaveRoom();
}

// CheckRooms has shown the 3; the calls here show 2, 1 and 0, a second apart. The one that reaches
// 0 starts the game, three seconds after the second player was noticed.
void MessageFindOpponent::RunCountTime() {
    countTime -= 1;
    if (GameObject* number = numLoading.Get())
        if (auto* label = number->GetComponent<Text>()) label->text = std::to_string(countTime);
    if (countTime >= 1) {
        Invoke("RunCountTime", 1);
        return;
    }
    CancelInvoke();
    countingDown_ = false;
    CallOn(Modules::networkManager.Get(), "NetworkMagnager", "StartGame");
}

void MessageFindOpponent::UpdateAvatarEnemy() {
    RacePictures::Show(enemyAvatar.Get(), RacePictures::enemyAvatar);
}

// The chain stops first, so no step searches or counts on behind a closed dialog. isClose then
// makes a late "no room" answer be ignored instead of opening a room.
void MessageFindOpponent::ButtonCloseBox() {
    CancelInvoke();
    countingDown_ = false;
    FireTrigger(&gameObject(), "TriClose");
    if (RealtimeClient* client = NetworkMagnager::Client(); client && client->InRoom())
        CallOn(Modules::networkManager.Get(), "NetworkMagnager", "CancelRoom");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    isClose = true;
}

void MessageFindOpponent::OnJoinRandomFoundNoRoom() {
    if (isClose || !gameObject().activeSelf()) return;
    RealtimeClient* client = NetworkMagnager::Client();
    // Unnamed: the relay names it. Should the request not go out, the next step searches again.
    roomAsked = client && client->CreateRoom("");
    // While the new room is on its way randomRoom stays set, which keeps CheckRooms from sending
    // another join request meanwhile.
    if (!roomAsked) randomRoom = false;
}

}  // namespace vantrek
