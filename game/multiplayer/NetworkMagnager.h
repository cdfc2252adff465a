#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/RealtimeService.h"
#include "engine/ui/Image.h"
#include "engine/web/Texture.h"

namespace vantrek {

class MessageFindOpponent;

// The race component (`Modules::networkManager`): it keeps the names in the room, swaps the pictures,
// runs the start handshake, answers the relay's room callbacks and resets everything when the room is
// left. Every remote call of the race goes through the scene view 1. What only the host may say (the
// name list, the kick, the handshake, the start) is obeyed only from the room's host, and each guest's
// join request only once, whatever a modified client sends; the relay enforces the same.
//
// JSON: {"type": "NetworkMagnager", "messageFindBox": "Path", "roomBox": "Path", "imageShowLive": "Path",
//        "cameraRender": "Path", "panelViewEnemy": "Path", "panelTextEffectWinLose": "Path",
//        "parentResultOnline": "Path", "tranSyncServer": "PreSyncServer", "tranSyncClient": "PreSyncClient"}
class NetworkMagnager : public Component {
    VANTREK_COMPONENT(NetworkMagnager)
    static void Reflect(ClassBuilder<NetworkMagnager>& t);

    static constexpr std::uint32_t kRaceView = 1;
    static constexpr int kAvatarJpegQuality = Texture::defaultJpegQuality;

    Ref<GameObject> messageFindBox;
    // The room dialog, told whenever the names in the room change.
    Ref<GameObject> roomBox;
    std::string tranSyncServer = "PreSyncServer", tranSyncClient = "PreSyncClient";
    Ref<Image> imageShowLive;
    Ref<GameObject> cameraRender;
    Ref<GameObject> syncWrite, syncRead;
    // The race's panels of the head-up display, handed to the session.
    Ref<GameObject> panelViewEnemy, panelTextEffectWinLose, parentResultOnline;
    std::shared_ptr<Texture> receiveImage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Connects to the relay with the player's online name unless the client is connected or connecting.
    static void EnsureConnected();
    static RealtimeClient* Client();
    // The other name in the room's list (the host's own is first), "" before it came.
    static std::string OpponentName();
    // Stores the race counters just changed and posts them with the score from the session's manager, so
    // a race's result reaches the ranking at once; one that cannot be posted now stays stored until a
    // later post is accepted.
    static void PostRaceCounters();

    void SyncAvatar();
    // On the host, the start handshake; on a guest, the host's start held for its countdown goes on.
    void StartGame();
    void KickPlayer();
    void CancelRoom();
    void ResetRoom();
    void DisconectNetwork();

    static std::string ImportDataArray(const std::vector<std::string>& listInput,
                                       const std::string& charSplit);
    static std::vector<std::string> ExportDataArray(const std::string& dataInput,
                                                    const std::string& charSplit);

    // Handlers of the client's callbacks.
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnLeftRoom();
    void OnOtherPlayerLeft();
    void OnConnectionLost();
    void OnRemoteCall(const RemoteCall& call);
    void OnObjectCreated(const net::ObjectInfo& object);

    // The receivers of the race's remote calls.
    void AskJoinRoom(std::uint32_t senderId, const std::string& namePlayer);
    void SendJoinRoom(const std::string& dataServer);
    void SendKickPlayer(const std::string& namePlayKick);
    void SendSyncAvatar(const std::vector<std::uint8_t>& imageCode);
    void SendNullAvatar();
    void SendSyncServer();
    void SendSyncClient();
    void SendStartGame();

  private:
    Routine PostRaceCountersRoutine();
    void NamesChanged();
    MessageFindOpponent* Search() const;
    void SetUpReading(GameObject* sync);
    // The guest's part of the start handshake: read the host's view, make its own, answer the host.
    void AnswerSyncServer();
    bool Call(net::CallTarget target, const std::string& method, std::vector<net::Argument> arguments = {});

    RealtimeService::ListenerId listener_ = 0;
    bool leaveWhenJoined_ = false;
    // The sync objects made in this room, both sides', whether or not the handshake reached them.
    std::vector<Ref<GameObject>> created_;
    // Guests whose join request was taken in this room.
    std::set<std::uint32_t> askedToJoin_;
    // The host's "SendSyncServer" came while this guest's quick match still counted down.
    bool syncServerHeld_ = false;
};

}  // namespace vantrek
