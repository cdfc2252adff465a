#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/web/Rect.h"
#include "engine/web/Texture.h"

namespace vantrek {

// The live view on one of the race's two network-created sync objects. The own copy (`isWriting`)
// captures the player's view at most ten times a second while the round trip is at most `maxPing` ms
// and writes the newest frame to its view's stream; the opponent's copy shows what arrives in `myImage`.
// A frame not yet sent is replaced by the next one, and one texture per side is reused.
//
// JSON: {"type": "SendViewEnemyNew", "myRender": "LiveView", "myImage": "Path", "widthImage": 60,
//        "heighImage": 80, "isWriting": true, "maxPing": 500}
class SendViewEnemyNew : public Component {
    VANTREK_COMPONENT(SendViewEnemyNew)
    static void Reflect(ClassBuilder<SendViewEnemyNew>& t);

    std::string myRender = "LiveView";
    Ref<Image> myImage;
    int widthImage = 60, heighImage = 80;
    bool isWriting = true;
    int maxPing = 500;
    // The network view this object was created with (set by the race component).
    int viewId = 0;

    std::shared_ptr<Texture> sendImage, receiveImage;
    std::vector<std::uint8_t> byteImage;
    bool statusSend = false;
    Rect rectImage{};

    void CallStart();
    void UpdateSendImage();
    // The serialisation step, once a frame: the client sends at its own ticks what was written last.
    void LateUpdate() override;

    // Whether a frame may be captured now: during a race, with a round trip of at most `maxPing`.
    static bool MayCapture(int maxPing);
};

}  // namespace vantrek
