/*
 * Takes the relay's room events and remote calls for a two-sided race and turns them into changes
 * of the session's state and the scene. Start registers the callbacks; a remote call then passes
 * OnRemoteCall, which checks the sender before a receiver runs. The start is a chain: the host
 * makes its sync object and says so, the guest reads it, makes its own and answers, and the host
 * then starts both sides. Modules::listNamePlayer is shared throughout, with the host's name at
 * index 0. Leaving the room or losing the connection ends in ResetRoom.
 */
#include "game/multiplayer/NetworkMagnager.h"

#include <utility>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/web/ImageCodec.h"
#include "game/multiplayer/MessageFindOpponent.h"
#include "game/multiplayer/OnlineNames.h"
#include "game/multiplayer/RacePictures.h"
#include "game/multiplayer/SendViewEnemyNew.h"
#include "game/online/ScoreClient.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(NetworkMagnager);

void NetworkMagnager::Reflect(ClassBuilder<NetworkMagnager>& t) {
    t.Field("messageFindBox", &NetworkMagnager::messageFindBox)
        .Field("roomBox", &NetworkMagnager::roomBox)
        .Field("tranSyncServer", &NetworkMagnager::tranSyncServer)
        .Field("tranSyncClient", &NetworkMagnager::tranSyncClient)
        .Field("imageShowLive", &NetworkMagnager::imageShowLive)
        .Field("cameraRender", &NetworkMagnager::cameraRender)
        .Field("syncWrite", &NetworkMagnager::syncWrite, Optional{"only during a race"})
        .Field("syncRead", &NetworkMagnager::syncRead, Optional{"only during a race"})
        .Field("panelViewEnemy", &NetworkMagnager::panelViewEnemy)
        .Field("panelTextEffectWinLose", &NetworkMagnager::panelTextEffectWinLose)
        .Field("parentResultOnline", &NetworkMagnager::parentResultOnline);
    t.Method("SyncAvatar", &NetworkMagnager::SyncAvatar)
        .Method("StartGame", &NetworkMagnager::StartGame)
        .Method("KickPlayer", &NetworkMagnager::KickPlayer)
        .Method("CancelRoom", &NetworkMagnager::CancelRoom)
        .Method("ResetRoom", &NetworkMagnager::ResetRoom)
        .Method("DisconectNetwork", &NetworkMagnager::DisconectNetwork);
}

namespace {

// Null when the call does not carry exactly one argument or it is of another type, so callers drop
// a malformed call by testing the pointer. It points into `call` and must not outlive it.
const std::string* TextArgument(const RemoteCall& call) {
    return call.arguments.size() == 1 ? std::get_if<std::string>(&call.arguments[0]) : nullptr;
}

const net::Bytes* BytesArgument(const RemoteCall& call) {
    return call.arguments.size() == 1 ? std::get_if<net::Bytes>(&call.arguments[0]) : nullptr;
}

void UpdateAvatarEnemyOn(GameObject* findBox) {
    CallOn(findBox, "MessageFindOpponent", "UpdateAvatarEnemy");
}

}  // namespace

// Null while no realtime service exists, so callers test it before use.
RealtimeClient* NetworkMagnager::Client() {
    RealtimeService* service = RealtimeService::Current();
    return service ? &service->client() : nullptr;
}

// With the list {"A", "B"} the host takes index 1 and gets "B", and the guest takes index 0 and
// gets "A". A host still alone has a list of one, so index 1 is out of range and gives "".
std::string NetworkMagnager::OpponentName() {
    RealtimeClient* client = Client();
    const size_t other = client && client->IsHost() ? 1 : 0;
    return other < Modules::listNamePlayer.size() ? Modules::listNamePlayer[other] : std::string();
}

void NetworkMagnager::EnsureConnected() {
    RealtimeClient* client = Client();
    if (!client) return;
    // Connect refuses while connecting or connected, so this is safe to ask every step.
    client->Connect(std::string(net::kGameVersion), Modules::namePlayOnline);
}

// Hands this object and its panels to the session. PostRaceCounters is static and finds the
// component to run its routine on through networkManager.
void NetworkMagnager::Awake() {
    Modules::networkManager = &gameObject();
    Modules::panelViewEnemy = panelViewEnemy;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::parentResultOnline = parentResultOnline;
}

// The callbacks capture `this`, so the listener they are registered under has to be forgotten in
// OnDestroy. receiveImage begins as a 128 x 128 texture and is replaced when a picture arrives.
void NetworkMagnager::Start() {
    receiveImage = std::make_shared<Texture>(RacePictures::kAvatarSize, RacePictures::kAvatarSize);
    RealtimeService* service = RealtimeService::Current();
    if (!service) return;
    RealtimeCallbacks callbacks;
    callbacks.roomCreated = [this] { OnCreatedRoom(); };
    callbacks.roomJoined = [this] { OnJoinedRoom(); };
    callbacks.roomLeft = [this] { OnLeftRoom(); };
    callbacks.otherPlayerLeft = [this](const net::PlayerInfo&) { OnOtherPlayerLeft(); };
    callbacks.connectionLost = [this](const std::string& reason) {
        Log::Info("race: connection lost: ", reason);
        OnConnectionLost();
    };
    callbacks.remoteCall = [this](const RemoteCall& call) { OnRemoteCall(call); };
    callbacks.objectCreated = [this](const net::ObjectInfo& object) { OnObjectCreated(object); };
    listener_ = service->Listen(std::move(callbacks));
}

// Without this the service would keep callbacks that point at a destroyed component.
void NetworkMagnager::OnDestroy() {
    if (RealtimeService* service = RealtimeService::Current()) service->Forget(listener_);
}

// Sends through the one view that OnRemoteCall accepts. False without a client, or when the client
// returns false; SyncAvatar uses that to fall back.
bool NetworkMagnager::Call(net::CallTarget target, const std::string& method,
                           std::vector<net::Argument> arguments) {
    RealtimeClient* client = Client();
    return client && client->Call(kRaceView, target, method, std::move(arguments));
}

// No picture, an empty encoding and a refused send all end in SendNullAvatar, so the other side is
// asked to refresh its find box even when no picture comes.
void NetworkMagnager::SyncAvatar() {
    const auto& picture = RacePictures::myAvatar;
    if (picture && picture->texture()) {
        auto jpeg = ImageCodec::EncodeJpeg(*picture->texture(), kAvatarJpegQuality);
        if (!jpeg.empty() && Call(net::CallTarget::others, "SendSyncAvatar", {net::Bytes(std::move(jpeg))}))
            return;
    }
    Call(net::CallTarget::others, "SendNullAvatar");
}

void NetworkMagnager::StartGame() {
    RealtimeClient* client = Client();
    if (!client) return;
    // Only the host gets past this block. The exchange clears the held flag as it reads it, so a
    // second StartGame on the guest does not answer twice.
    if (!client->IsHost()) {
        // The guest's own "0": the host's start, held until now, goes on.
        if (std::exchange(syncServerHeld_, false)) AnswerSyncServer();
        return;
    }
    client->CloseRoom();
    // The object has to be created before the call below is sent, because the guest looks it up by
    // name when that call arrives.
    client->CreateObject(tranSyncServer);
    Call(net::CallTarget::others, "SendSyncServer");
}

// Index 1 is the guest, so a list shorter than two has nobody to send away. The name is not
// removed here; the guest whose own name matches leaves the room itself.
void NetworkMagnager::KickPlayer() {
    if (Modules::listNamePlayer.size() < 2) return;
    Call(net::CallTarget::others, "SendKickPlayer", {Modules::listNamePlayer[1]});
}

// Does nothing outside a room. The clean-up is not done here but in OnLeftRoom, once the client
// reports that the room was left.
void NetworkMagnager::CancelRoom() {
    if (RealtimeClient* client = Client(); client && client->InRoom()) client->LeaveRoom();
}

void NetworkMagnager::DisconectNetwork() {
    if (RealtimeClient* client = Client()) client->Disconnect();
}

// Also works when no race ran: there is then nothing to destroy and no result to show. It is not
// neutral when repeated, since a first run that keeps the find box open clears searchingAgain and
// a second would hide the box.
void NetworkMagnager::ResetRoom() {
    for (const Ref<GameObject>& sync : created_)
        if (GameObject* object = sync.Get()) world().Destroy(object);
    created_.clear();
    syncWrite = {};
    syncRead = {};
    SetShown(cameraRender.Get(), false);
    // Emptied before NamesChanged, so the room dialog is told when the list is already in its new
    // state.
    Modules::listNamePlayer = {};
    askedToJoin_.clear();
    syncServerHeld_ = false;
    NamesChanged();
    // Every race ends with a result, even one whose panel has not been shown yet.
    if (Modules::startViewOnline)
        CallOn(Modules::panelViewEnemy.Get(), "RunEffectViewEnemy", "StartView", {false});
    if (PageMainGame* page = PageMainGame::OnMainCamera())
        CallOn(page->buttonPause.Get(), "ButtonStatus", "Enable");
    // A search that goes on after leaving a room keeps its box open for this one reset. The flag
    // is used up here, so the next reset hides the box again.
    if (MessageFindOpponent* search = Search(); search && search->searchingAgain) {
        search->searchingAgain = false;
        return;
    }
    SetShown(messageFindBox.Get(), false);
}

std::string NetworkMagnager::ImportDataArray(const std::vector<std::string>& listInput,
                                             const std::string& charSplit) {
    // {"A", "B"} with ";" gives "A;B"; one name gives no separator and an empty list gives "".
    std::string joined;
    for (size_t i = 0; i < listInput.size(); ++i)
        joined += (i == 0 ? "" : charSplit) + listInput[i];
    return joined;
}

std::vector<std::string> NetworkMagnager::ExportDataArray(const std::string& dataInput,
                                                          const std::string& charSplit) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        // find_first_of treats charSplit as a set of characters, so each of them splits on its
        // own, and the step of one below fits that. "A;B" is cut at 1, giving "A", and the search
        // goes on from 2, giving "B". An empty input gives one empty part, not an empty list, and
        // "A;" gives "A" and "".
        const size_t at = dataInput.find_first_of(charSplit, from);
        parts.push_back(dataInput.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

MessageFindOpponent* NetworkMagnager::Search() const {
    GameObject* findBox = messageFindBox.Get();
    return findBox ? findBox->GetComponent<MessageFindOpponent>() : nullptr;
}

void NetworkMagnager::NamesChanged() {
    CallOn(roomBox.Get(), "MessageRoom", "UpdateStatus");
}

// ---- the client's callbacks ----

void NetworkMagnager::OnCreatedRoom() {
    Log::Info("race: room created");
    // A room the quick match asked for before it was closed is not wanted; one the lobby made is.
    if (MessageFindOpponent* search = Search(); search && search->roomAsked) {
        search->roomAsked = false;
        if (search->isClose) {
            // Returning here leaves the name list unset; OnJoinedRoom uses the flag and leaves the
            // room.
            leaveWhenJoined_ = true;
            return;
        }
    }
    // The host starts the list with itself. OpponentName and KickPlayer depend on this order.
    Modules::listNamePlayer = {Modules::namePlayOnline};
    NamesChanged();
}

void NetworkMagnager::OnJoinedRoom() {
    Log::Info("race: joined room");
    RealtimeClient* client = Client();
    if (leaveWhenJoined_) {
        // The room becomes this player's only now: it can be left from here.
        leaveWhenJoined_ = false;
        CancelRoom();
        return;
    }
    // The host has already listed itself in OnCreatedRoom. A guest sends its name and gets its
    // list from the host's SendJoinRoom.
    if (!client || client->IsHost()) return;
    Call(net::CallTarget::host, "AskJoinRoom", {Modules::namePlayOnline});
}

void NetworkMagnager::OnLeftRoom() {
    Log::Info("race: left room");
    ResetRoom();
}

void NetworkMagnager::OnOtherPlayerLeft() {
    Log::Info("race: the other player left");
    // Has to come before CancelRoom: the reset that follows leaving sends StartView with false if
    // the race view is still on.
    if (Modules::startViewOnline)
        CallOn(Modules::panelViewEnemy.Get(), "RunEffectViewEnemy", "StartView", {true});
    CancelRoom();
}

void NetworkMagnager::OnConnectionLost() {
    // A lost connection counts as a defeat only once the race has started; in the lobby or during
    // the handshake it just resets.
    if (Modules::startViewOnline) {
        Modules::failNow += 1;
        PostRaceCounters();
    }
    ResetRoom();
}

// Saving comes first and does not need the manager; without one the counters are stored but no
// post is started.
void NetworkMagnager::PostRaceCounters() {
    Modules::SaveRaceCounters();
    GameObject* manager = Modules::networkManager.Get();
    if (auto* self = manager ? manager->GetComponent<NetworkMagnager>() : nullptr)
        self->StartRoutine(self->PostRaceCountersRoutine());
}

Routine NetworkMagnager::PostRaceCountersRoutine() {
    bool accepted = false;
    co_await ScoreClient::PostScore(accepted);
}

// The order of the branches is the permission check. Calls a guest may send are matched before the
// `!fromHost` branch, and whatever stands after it can rely on the host being the sender. A new
// host-only call belongs below that branch, a guest's call above it with its own checks.
void NetworkMagnager::OnRemoteCall(const RemoteCall& call) {
    RealtimeClient* client = Client();
    if (!client || call.viewId != kRaceView) return;
    const bool fromHost = call.senderId == client->HostId();
    const bool fromOther = call.senderId != client->PlayerId();
    const std::string& method = call.method;
    if (method == "AskJoinRoom") {
        if (const std::string* name = TextArgument(call); name && client->IsHost() && fromOther)
            AskJoinRoom(call.senderId, *name);
    } else if (method == "SendSyncAvatar") {
        if (const net::Bytes* bytes = BytesArgument(call); bytes && fromOther) SendSyncAvatar(*bytes);
    } else if (method == "SendNullAvatar") {
        if (fromOther) SendNullAvatar();
    } else if (method == "SendSyncClient") {
        if (client->IsHost() && fromOther) SendSyncClient();
    } else if (!fromHost) {
        // The rest is the host's to say; from anyone else it is a forgery.
        Log::Warning("race: ignored ", method, " from player ", call.senderId,
                     ", who is not the room's host");
    } else if (method == "SendJoinRoom") {
        if (const std::string* data = TextArgument(call)) SendJoinRoom(*data);
    } else if (method == "SendKickPlayer") {
        if (const std::string* name = TextArgument(call)) SendKickPlayer(*name);
    } else if (method == "SendSyncServer") {
        if (fromOther) SendSyncServer();
    } else if (method == "SendStartGame") {
        // No fromOther test here, because the host sends this to all and has to obey its own call
        // to start too.
        SendStartGame();
    }
}

void NetworkMagnager::OnObjectCreated(const net::ObjectInfo& object) {
    // Only the race's two sync objects may be made here; a peer names nothing else into this scene.
    if (object.templateName != tranSyncServer && object.templateName != tranSyncClient) {
        Log::Warning("race: ignored an object of template '", object.templateName, "'");
        return;
    }
    ContentLibrary* content = world().content();
    GameObject* original = content ? content->Template(world(), object.templateName) : nullptr;
    if (!original) return;
    // Created without a parent, which is why the handshake can find the copy by a path from the
    // root.
    GameObject* copy = world().Instantiate(*original, nullptr, Vector3{0, 0, 0});
    // Recorded before the component is looked up, so that ResetRoom destroys even a copy without
    // one.
    created_.push_back(copy);
    auto* view = copy->GetComponent<SendViewEnemyNew>();
    if (!view) return;
    view->viewId = static_cast<int>(object.viewId);
    RealtimeClient* client = Client();
    // Only the player's own object is set up now, as the writing side. The other player's gets its
    // view id and waits until the handshake passes it to SetUpReading.
    if (client && object.ownerId == client->PlayerId()) {
        syncWrite = copy;
        view->myImage = imageShowLive;
        view->isWriting = true;
        view->CallStart();
    }
}

// ---- the race's remote calls ----

void NetworkMagnager::AskJoinRoom(std::uint32_t senderId, const std::string& namePlayer) {
    if (!OnlineNames::IsValid(namePlayer)) {
        Log::Warning("race: refused the join request of player ", senderId, " with the name '", namePlayer,
                     "'");
        return;
    }
    // The size is tested first, so a sender turned away by a full room is not recorded as having
    // asked. insert().second is false for an id already in the set, which stops a repeated request
    // from adding a second name.
    if (Modules::listNamePlayer.size() >= net::kMaxRoomPlayers || !askedToJoin_.insert(senderId).second)
        return;
    Modules::listNamePlayer.push_back(namePlayer);
    // The whole list goes out, not just the new name, so the receiver can replace its own: {"A",
    // "B"} travels as "A;B". The name check above keeps ";" out of the names.
    Call(net::CallTarget::others, "SendJoinRoom", {ImportDataArray(Modules::listNamePlayer, ";")});
    NamesChanged();
}

void NetworkMagnager::SendJoinRoom(const std::string& dataServer) {
    auto names = ExportDataArray(dataServer, ";");
    // Cuts a longer list down to the room's limit before it replaces the session's.
    if (names.size() > net::kMaxRoomPlayers) names.resize(net::kMaxRoomPlayers);
    Modules::listNamePlayer = std::move(names);
    NamesChanged();
}

void NetworkMagnager::SendKickPlayer(const std::string& namePlayKick) {
    if (namePlayKick == Modules::namePlayOnline) CancelRoom();
}

void NetworkMagnager::SendSyncAvatar(const std::vector<std::uint8_t>& imageCode) {
    auto decoded =
        RacePictures::DecodeWithin(imageCode, RacePictures::kAvatarSize, RacePictures::kAvatarSize);
    // A picture that is refused leaves the earlier one in place and the find box untouched.
    if (!decoded) return;
    receiveImage = std::move(decoded);
    RacePictures::enemyAvatar = RacePictures::WholeSprite(receiveImage);
    UpdateAvatarEnemyOn(messageFindBox.Get());
}

void NetworkMagnager::SendNullAvatar() {
    UpdateAvatarEnemyOn(messageFindBox.Get());
}

// Counterpart of the writing set-up in OnObjectCreated: the image and direction are set before
// CallStart. A null `sync` clears syncRead and stops there.
void NetworkMagnager::SetUpReading(GameObject* sync) {
    syncRead = sync;
    auto* view = sync ? sync->GetComponent<SendViewEnemyNew>() : nullptr;
    if (!view) return;
    view->myImage = imageShowLive;
    view->isWriting = false;
    view->CallStart();
}

void NetworkMagnager::SendSyncServer() {
    // The host counted down first; a guest still counting answers at its own "0", so that both count
    // to the end.
    if (MessageFindOpponent* search = Search(); search && search->CountingDown()) {
        syncServerHeld_ = true;
        return;
    }
    AnswerSyncServer();
}

// The guest's object is requested before the answer goes out, since the host looks for it as soon
// as SendSyncClient arrives.
void NetworkMagnager::AnswerSyncServer() {
    SetUpReading(world().Find("/" + tranSyncServer + "(Clone)"));
    if (RealtimeClient* client = Client()) client->CreateObject(tranSyncClient);
    Call(net::CallTarget::host, "SendSyncClient");
}

// Last step of the handshake, run on the host: both objects have been announced by now, so the
// start can go to both sides.
void NetworkMagnager::SendSyncClient() {
    SetUpReading(world().Find("/" + tranSyncClient + "(Clone)"));
    Call(net::CallTarget::all, "SendStartGame");
}

void NetworkMagnager::SendStartGame() {
    SetShown(cameraRender.Get(), true);
    // From here on, leaving, the other player's leaving and a lost connection are treated as the
    // end of a race.
    Modules::startViewOnline = true;
    // The result guard of the last race goes now, not when the panel first shows.
    CallOn(Modules::panelViewEnemy.Get(), "RunEffectViewEnemy", "ResetView");
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ClickPlayGame(false);
    SetShown(messageFindBox.Get(), false);
    SetShown(roomBox.Get(), false);
}

}  // namespace vantrek
