#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/RealtimeService.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The room lobby: the player and room names, the list of open rooms (refreshed every 3 s, at most ten
// rows), creating a named room, joining one or a random one, and the multiplayer ranking tab. A request
// the client refuses at once and one the relay turns down later show the same notice. Entering a room
// opens the room dialog.
//
// JSON: {"type": "MessageNetwork", "panelNetwork": "Path", "panelRanking": "Path", "contentFullA": "Path",
//        "loadingTextA": "Path", "contentFullB": "Path", "loadingTextB": "Path", "inputNamePlay": "Path",
//        "inputNameRoom": "Path", "originColorPlay": [..], "originColorRoom": [..], "contentListRoom":
//        "Path", "quickMessageBox": "Path", "textContentMessage": "Path", "roomBox": "Path"}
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

    // The notice of a request the relay turned down, "" for none of this lobby's.
    static std::string NoticeFor(net::Request request);

  private:
    bool CheckAndSave(InputField* input, std::string& stored, void (*save)(), const char* restore);
    void ListenOnce();
    bool Showing() const;
    RealtimeService::ListenerId listener_ = 0;
};

}  // namespace vantrek
