/*
 * Drives the two tabs of the multiplayer dialog: a lobby to list, create and join rooms, and a
 * ranking. CallStart readies the lobby and repeats UpdateRooms every three seconds. The room
 * buttons check and store the names before they send a request, and the callbacks set up by
 * ListenOnce open the room box or show a notice when the relay answers. The ranking goes in order:
 * post the score, poll statusPost, then fetch and show the list. Closing stops the timers but not
 * the listener, so the callbacks ask Showing first.
 */
#include "game/multiplayer/MessageNetwork.h"

#include "engine/core/World.h"
#include "game/multiplayer/ButtonRoom.h"
#include "game/multiplayer/NetworkMagnager.h"
#include "game/multiplayer/OnlineNames.h"
#include "game/online/ScoreClient.h"
#include "game/online/ScoreListPanel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageNetwork);

void MessageNetwork::Reflect(ClassBuilder<MessageNetwork>& t) {
    t.Field("panelNetwork", &MessageNetwork::panelNetwork)
        .Field("panelRanking", &MessageNetwork::panelRanking)
        .Field("contentFullA", &MessageNetwork::contentFullA)
        .Field("loadingTextA", &MessageNetwork::loadingTextA)
        .Field("contentFullB", &MessageNetwork::contentFullB)
        .Field("loadingTextB", &MessageNetwork::loadingTextB)
        .Field("inputNamePlay", &MessageNetwork::inputNamePlay)
        .Field("inputNameRoom", &MessageNetwork::inputNameRoom)
        .Field("originColorPlay", &MessageNetwork::originColorPlay)
        .Field("originColorRoom", &MessageNetwork::originColorRoom)
        .Field("contentListRoom", &MessageNetwork::contentListRoom)
        .Field("quickMessageBox", &MessageNetwork::quickMessageBox)
        .Field("textContentMessage", &MessageNetwork::textContentMessage)
        .Field("roomBox", &MessageNetwork::roomBox)
        .Field("listTempMultiPlayer", &MessageNetwork::listTempMultiPlayer)
        .Field("pointListMultiPlayer", &MessageNetwork::pointListMultiPlayer)
        .Field("panelTopMultiPlayer", &MessageNetwork::panelTopMultiPlayer)
        .Field("statusPost", &MessageNetwork::statusPost);
    // The Invoke calls below pass some of these names as strings, "HideQuickMessage" for one, so a
    // method renamed here has to be renamed there too.
    t.Method("CallStart", &MessageNetwork::CallStart)
        .Method("UpdateRooms", &MessageNetwork::UpdateRooms)
        .Method("CheckAndSavePlay", &MessageNetwork::CheckAndSavePlay)
        .Method("CheckAndSaveRoom", &MessageNetwork::CheckAndSaveRoom)
        .Method("ButtonCreateRoom", &MessageNetwork::ButtonCreateRoom)
        .Method("ButtonJoinRandom", &MessageNetwork::ButtonJoinRandom)
        .Method("ButtonJoinSelect", &MessageNetwork::ButtonJoinSelect)
        .Method("ShowQuickMessage", &MessageNetwork::ShowQuickMessage)
        .Method("HideQuickMessage", &MessageNetwork::HideQuickMessage)
        .Method("ReturnColorPlay", &MessageNetwork::ReturnColorPlay)
        .Method("ReturnColorRoom", &MessageNetwork::ReturnColorRoom)
        .Method("ButtonNetwork", &MessageNetwork::ButtonNetwork)
        .Method("ButtonRanking", &MessageNetwork::ButtonRanking)
        .Method("ButtonCloseBox", &MessageNetwork::ButtonCloseBox)
        .Method("StartLoadRanking", &MessageNetwork::StartLoadRanking)
        .Method("PostDataMultiplayer", &MessageNetwork::PostDataMultiplayer);
}

namespace {

// The label is hidden once its content has arrived, so each new load has to show it again before
// restarting it.
void RestartLoadingLabel(GameObject* label) {
    SetShown(label, true);
    CallOn(label, "TextLoading", "CallStart");
}

void SetPlaceholderColor(InputField* input, Color color) {
    if (Text* placeholder = input ? input->placeholder.Get() : nullptr) placeholder->color = color;
}

// The row itself must not be null. A missing child, or one without a Text, is passed over.
void SetLabel(GameObject* row, std::string_view child, const std::string& text) {
    GameObject* found = row->Find(child);
    if (Text* label = found ? found->GetComponent<Text>() : nullptr) label->text = text;
}

}  // namespace

// Chooses the notice by the kind of request and not by the cause of the failure, which the caller
// drops. An empty string means that there is nothing to show.
std::string MessageNetwork::NoticeFor(net::Request request) {
    switch (request) {
        case net::Request::createRoom:
            return kNoticeNameTaken;
        case net::Request::joinRoom:
            return kNoticeStarted;
        case net::Request::joinRandomRoom:
            return kNoticeNoRoom;
        default:
            return "";
    }
}

void MessageNetwork::Start() {
    ListenOnce();
}

// Start and CallStart both come here, in whichever order they run. An id other than 0 marks the
// work as done; a second registration would run each callback twice. Without a service the id
// stays 0 and the next call tries again.
void MessageNetwork::ListenOnce() {
    RealtimeService* service = RealtimeService::Current();
    if (listener_ != 0 || !service) return;
    RealtimeCallbacks callbacks;
    // The relay's later refusals get the notice an immediate one gets.
    callbacks.requestFailed = [this](net::Request request, net::Failure) {
        if (const std::string notice = NoticeFor(request); Showing() && !notice.empty())
            ShowQuickMessage(notice, 1);
    };
    callbacks.joinRandomFoundNoRoom = [this] {
        if (Showing()) ShowQuickMessage(kNoticeNoRoom, 1);
    };
    // The button methods deal only with a request that could not be made; success arrives here.
    // The box is activated before its trigger is fired and its component called.
    callbacks.roomJoined = [this] {
        GameObject* room = roomBox.Get();
        if (!Showing() || !room) return;
        room->SetActive(true);
        FireTrigger(room, "TriOpen");
        CallOn(room, "MessageRoom", "CallStart");
    };
    listener_ = service->Listen(std::move(callbacks));
}

// The callbacks capture this, so they have to be withdrawn before the component is gone.
void MessageNetwork::OnDestroy() {
    if (RealtimeService* service = RealtimeService::Current()) service->Forget(listener_);
}

bool MessageNetwork::Showing() const {
    return gameObject().activeInHierarchy();
}

void MessageNetwork::CallStart() {
    ListenOnce();
    NetworkMagnager::EnsureConnected();
    if (InputField* input = inputNamePlay.Get()) input->SetText(Modules::namePlayOnline);
    if (InputField* input = inputNameRoom.Get()) input->SetText(Modules::nameRoomOnline);
    SetPlaceholderColor(inputNamePlay.Get(), originColorPlay);
    SetPlaceholderColor(inputNameRoom.Get(), originColorRoom);
    SetShown(contentFullA.Get(), false);
    RestartLoadingLabel(loadingTextA.Get());
    // Opening the dialog again without closing it would otherwise leave two timers refreshing the
    // list.
    CancelInvoke("UpdateRooms");
    InvokeRepeating("UpdateRooms", 0, 3);
}

// Rebuilds the list from the rooms the client knows. Without a connection it asks for one and
// leaves the loading label up; the first call that finds a connection swaps the label for the
// content.
void MessageNetwork::UpdateRooms() {
    RealtimeClient* client = NetworkMagnager::Client();
    if (!client || !client->IsConnected()) {
        NetworkMagnager::EnsureConnected();
        return;
    }
    if (GameObject* loading = loadingTextA.Get(); loading && loading->activeSelf()) {
        SetShown(contentFullA.Get(), true);
        SetShown(loading, false);
    }
    if (client->InRoom()) return;
    GameObject* list = contentListRoom.Get();
    // The child named "Item" is the template for the rows. The loop below spares it; it is active
    // while it is copied, and hidden again once the rows are made.
    GameObject* item = list ? list->Find("Item") : nullptr;
    if (!item) return;
    // Counts down, so that a child taken out at once does not shift those still to be visited. An
    // empty list ends the loop before i is used.
    for (size_t i = list->childCount(); i-- > 0;)
        if (GameObject* row = list->child(i); row->name != "Item") world().Destroy(row);
    item->SetActive(true);
    const auto& rooms = client->Rooms();
    // Rooms beyond kMostRows are not listed.
    const size_t shown = std::min(rooms.size(), static_cast<size_t>(kMostRows));
    for (size_t i = 0; i < shown; ++i) {
        GameObject* row = world().Instantiate(*item, list);
        SetLabel(row, "Member", std::to_string(rooms[i].players) + "/" + std::to_string(rooms[i].maxPlayers));
        SetLabel(row, "Name", rooms[i].name);
        // Replaces the default "Room1", so that the row's button joins the room the row shows.
        if (auto* button = row->GetComponent<ButtonRoom>()) button->nameRoom = rooms[i].name;
    }
    item->SetActive(false);
}

// Both name fields share these steps. The name is stored and saved only once it has passed the
// check, so a refused one leaves the stored name as it was. A null input counts as an empty name.
// save takes no argument, so it has to be the function that writes out what stored refers to.
bool MessageNetwork::CheckAndSave(InputField* input, std::string& stored, void (*save)(),
                                  const char* restore) {
    const std::string name = OnlineNames::Trim(input ? input->text : "");
    if (!OnlineNames::IsValid(name)) {
        SetPlaceholderColor(input, {1, 0, 0, 1});
        // A name that is there but not allowed is cleared, so the red placeholder shows why.
        if (input) input->SetText("");
        // restore names the method that gives the placeholder its own colour back after a second.
        Invoke(restore, 1);
        return false;
    }
    stored = name;
    // Puts the trimmed name back, so that the field shows exactly what was stored.
    if (input) input->SetText(name);
    save();
    return true;
}

bool MessageNetwork::CheckAndSavePlay() {
    return CheckAndSave(inputNamePlay.Get(), Modules::namePlayOnline, &Modules::SaveNetworkNamePlay,
                        "ReturnColorPlay");
}

bool MessageNetwork::CheckAndSaveRoom() {
    return CheckAndSave(inputNameRoom.Get(), Modules::nameRoomOnline, &Modules::SaveNetworkNameRoom,
                        "ReturnColorRoom");
}

void MessageNetwork::ButtonCreateRoom() {
    // The player's name is checked first, and a refusal ends the line there, so one click turns
    // only one field red. If just the room's name is refused, the player's name has already been
    // saved.
    if (!CheckAndSavePlay() || !CheckAndSaveRoom()) return;
    RealtimeClient* client = NetworkMagnager::Client();
    if (!client || !client->CreateRoom(Modules::nameRoomOnline)) ShowQuickMessage(kNoticeNameTaken, 1);
}

void MessageNetwork::ButtonJoinRandom() {
    if (!CheckAndSavePlay()) return;
    RealtimeClient* client = NetworkMagnager::Client();
    if (!client || !client->JoinRandomRoom()) ShowQuickMessage(kNoticeNoRoom, 1);
}

// nameRoom comes from the caller, so it is neither checked nor stored; Modules::nameRoomOnline
// keeps the name typed for a room of the player's own.
void MessageNetwork::ButtonJoinSelect(const std::string& nameRoom) {
    if (!CheckAndSavePlay()) return;
    RealtimeClient* client = NetworkMagnager::Client();
    if (!client || !client->JoinRoom(nameRoom)) ShowQuickMessage(kNoticeStarted, 1);
}

// The pending hide is cancelled first, so each message gets its full time. With one shown at 0 s
// and another at 0.6 s, each for a second, the box closes at 1.6 s and not at 1 s.
void MessageNetwork::ShowQuickMessage(const std::string& messageInput, float timeHide) {
    CancelInvoke("HideQuickMessage");
    SetShown(quickMessageBox.Get(), true);
    if (Text* label = textContentMessage.Get()) label->text = messageInput;
    Invoke("HideQuickMessage", timeHide);
}

void MessageNetwork::HideQuickMessage() {
    SetShown(quickMessageBox.Get(), false);
}

void MessageNetwork::ReturnColorPlay() {
    SetPlaceholderColor(inputNamePlay.Get(), originColorPlay);
}

void MessageNetwork::ReturnColorRoom() {
    SetPlaceholderColor(inputNameRoom.Get(), originColorRoom);
}

// Only swaps the panels: UpdateRooms goes on repeating behind the ranking, so the list needs no
// restart.
void MessageNetwork::ButtonNetwork() {
    SetShown(panelNetwork.Get(), true);
    SetShown(panelRanking.Get(), false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageNetwork::ButtonRanking() {
    SetShown(panelNetwork.Get(), false);
    SetShown(panelRanking.Get(), true);
    SetShown(contentFullB.Get(), false);
    RestartLoadingLabel(loadingTextB.Get());
    StartLoadRanking();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageNetwork::StartLoadRanking() {
    // A press of the tab before the ranking came starts afresh; a post already sent is settled by the
    // score client.
    CancelInvoke("PostDataMultiplayer");
    StopAllRoutines();
    // Cleared before the post and the poll start. A true left from the last load would let the
    // ranking be fetched before the new post is settled.
    statusPost = false;
    StartRoutine(PostScoreRoutine());
    PostDataMultiplayer();
}

Routine MessageNetwork::PostScoreRoutine() {
    bool accepted = false;
    co_await ScoreClient::PostScore(accepted);
    // A refused post keeps the counters for the next one; the ranking is worth showing either way.
    statusPost = true;
}

// Looks once a second whether the post is settled. The next look is scheduled under this method's
// name, which is how StartLoadRanking and ButtonCloseBox can end the poll.
void MessageNetwork::PostDataMultiplayer() {
    if (!statusPost) {
        Invoke("PostDataMultiplayer", 1);
        return;
    }
    StartRoutine(GetDataMultiplayer());
}

Routine MessageNetwork::GetDataMultiplayer() {
    // reply lives in the coroutine's frame, so the reference handed to GetList stays valid while
    // the routine is suspended.
    ScoreListReply reply;
    co_await ScoreClient::GetList(ScoreList::multiplayer, reply);
    const std::vector<ScoreRow> rows = ScoreClient::ParseList(reply.text);
    // Without rows the loading label stays up and the content hidden, just as when the panel's
    // Show returns false.
    if (rows.empty()) co_return;
    const ScoreListPanel panel{listTempMultiPlayer.Get(), contentFullB.Get(), pointListMultiPlayer,
                               panelTopMultiPlayer, listAvatarMultiPlayer};
    // Showing is asked after the wait, since the dialog may have been closed while the list was on
    // its way.
    if (!panel.Show(*this, rows, Showing())) co_return;
    SetShown(loadingTextB.Get(), false);
    SetShown(contentFullB.Get(), true);
}

// Cancels the timers by name and not all at once, so a red placeholder still gets its colour back.
// Routines already started are left to finish.
void MessageNetwork::ButtonCloseBox() {
    CancelInvoke("UpdateRooms");
    CancelInvoke("PostDataMultiplayer");
    CancelInvoke("HideQuickMessage");
    // The timer that would have hidden the notice has just been cancelled, so it is hidden here;
    // otherwise it would still be there at the next opening.
    SetShown(quickMessageBox.Get(), false);
    FireTrigger(&gameObject(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace vantrek
