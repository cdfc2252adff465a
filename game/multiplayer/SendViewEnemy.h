#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/RealtimeService.h"
#include "engine/ui/RawImage.h"
#include "engine/web/Texture.h"

namespace vantrek {

// The live view without sync objects: it starts by itself, captures every 0.1 s under the same two
// conditions as `SendViewEnemyNew`, and sends each frame at once as the remote call "SendImage" to
// everybody through the scene view `viewId` of its own object; a frame that arrives shows in `myImage`.
//
// JSON: {"type": "SendViewEnemy", "myRender": "LiveView", "myImage": "Path", "widthImage": 60,
//        "heighImage": 80, "maxPing": 500, "viewId": 2}
class SendViewEnemy : public Component {
    VANTREK_COMPONENT(SendViewEnemy)
    static void Reflect(ClassBuilder<SendViewEnemy>& t);

    std::string myRender = "LiveView";
    Ref<RawImage> myImage;
    int widthImage = 60, heighImage = 80;
    int maxPing = 500;
    int viewId = 2;
    std::shared_ptr<Texture> sendImage, receiveImage;

    void Start() override;
    void OnDestroy() override;
    void UpdateSendImage();
    void SendImage(const std::vector<std::uint8_t>& imageCode);

  private:
    RealtimeService::ListenerId listener_ = 0;
};

}  // namespace vantrek
