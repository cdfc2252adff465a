#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/services/RealtimeService.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/web/Texture.h"

namespace vantrek {

// The room lobby: the player and room names, the list of open rooms (refreshed every 3 s, at most ten
// rows), creating a named room, joining one or a random one, and the multiplayer ranking tab. A request
// the client refuses at once and one the relay turns down later show the same notice. Entering a room
// opens the room dialog. The ranking tab posts the score (with the race counters) and then shows the
// score server's multiplayer ranking, whether the post was accepted or not; until rows arrive the loading
// label stays.
//
// JSON: {"type": "MessageNetwork", "panelNetwork": "Path", "panelRanking": "Path", "contentFullA": "Path",
//        "loadingTextA": "Path", "contentFullB": "Path", "loadingTextB": "Path", "inputNamePlay": "Path",
//        "inputNameRoom": "Path", "originColorPlay": [..], "originColorRoom": [..], "contentListRoom":
//        "Path", "quickMessageBox": "Path", "textContentMessage": "Path", "roomBox": "Path",
//        "listTempMultiPlayer": "Path", "pointListMultiPlayer": [x, y, z]}
class MessageNetwork : public Component {
    VANTREK_COMPONENT(MessageNetwork)
    static void Reflect(ClassBuilder<MessageNetwork>& t);

    static constexpr int kMostRows = 10;
    static constexpr const char* kNoticeNameTaken = "Room name already exists, please enter another name!";
    static constexpr const char* kNoticeNoRoom = "No room is found at this time, please create a new room!";
    static constexpr const char* kNoticeStarted =
        "The race was started in this room, please choose another room!";

    Ref<GameObject> panelNetwork, panelRanking;
    Ref<GameObject> contentFullA, loadingTextA, contentFullB, loadingTextB;
    Ref<InputField> inputNamePlay, inputNameRoom;
    Color originColorPlay{0.5f, 0.5f, 0.5f, 1}, originColorRoom{0.5f, 0.5f, 0.5f, 1};
    Ref<GameObject> contentListRoom;
    Ref<GameObject> quickMessageBox;
    Ref<Text> textContentMessage;
    // The room dialog, opened when a request of this lobby puts the player into a room.
    Ref<GameObject> roomBox;
    // The ranking: its list template, where the panel goes in contentFullB, the rows' pictures and the
    // panel shown.
    Ref<GameObject> listTempMultiPlayer;
    Vector3 pointListMultiPlayer;
    std::vector<std::shared_ptr<Texture>> listAvatarMultiPlayer;
    Ref<GameObject> panelTopMultiPlayer;
    // The ranking tab's score post has been answered.
    bool statusPost = false;

    void Start() override;
    void OnDestroy() override;

    void CallStart();
    void UpdateRooms();
    bool CheckAndSavePlay();
    bool CheckAndSaveRoom();
    void ButtonCreateRoom();
    void ButtonJoinRandom();
    void ButtonJoinSelect(const std::string& nameRoom);
    void ShowQuickMessage(const std::string& messageInput, float timeHide);
    void HideQuickMessage();
    void ReturnColorPlay();
    void ReturnColorRoom();
    void ButtonNetwork();
    void ButtonRanking();
    void ButtonCloseBox();
    void StartLoadRanking();
    void PostDataMultiplayer();

    // The notice of a request the relay turned down, "" for none of this lobby's.
    static std::string NoticeFor(net::Request request);

  private:
    Routine PostScoreRoutine();
    Routine GetDataMultiplayer();
    bool CheckAndSave(InputField* input, std::string& stored, void (*save)(), const char* restore);
    void ListenOnce();
    bool Showing() const;
    RealtimeService::ListenerId listener_ = 0;
};

}  // namespace vantrek
