/*
 * Shares a live view as remote calls: a repeating timer captures a frame and sends its bytes, and
 * a listener set up in Start hands matching incoming calls to SendImage, which decodes and shows
 * them. The listener captures a bare this, so OnDestroy has to remove it before the component is
 * gone.
 */
#include "game/multiplayer/SendViewEnemy.h"

#include "game/multiplayer/LiveViewFrames.h"
#include "game/multiplayer/RacePictures.h"
#include "game/multiplayer/SendViewEnemyNew.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(SendViewEnemy);

void SendViewEnemy::Reflect(ClassBuilder<SendViewEnemy>& t) {
    t.Field("myRender", &SendViewEnemy::myRender)
        .Field("myImage", &SendViewEnemy::myImage)
        .Field("widthImage", &SendViewEnemy::widthImage)
        .Field("heighImage", &SendViewEnemy::heighImage)
        .Field("maxPing", &SendViewEnemy::maxPing)
        .Field("viewId", &SendViewEnemy::viewId);
    t.Method("UpdateSendImage", &SendViewEnemy::UpdateSendImage);
}

void SendViewEnemy::Start() {
    sendImage = std::make_shared<Texture>(widthImage, heighImage);
    receiveImage = std::make_shared<Texture>(widthImage, heighImage);
    if (RealtimeService* service = RealtimeService::Current()) {
        RealtimeCallbacks callbacks;
        callbacks.remoteCall = [this](const RemoteCall& call) {
            // A call counts only with this view id, this method name and exactly one argument; an
            // argument that is not bytes is dropped by the next test.
            if (call.viewId != static_cast<std::uint32_t>(viewId) || call.method != "SendImage" ||
                call.arguments.size() != 1)
                return;
            if (const auto* bytes = std::get_if<net::Bytes>(&call.arguments[0])) SendImage(*bytes);
        };
        listener_ = service->Listen(std::move(callbacks));
    }
    InvokeRepeating("UpdateSendImage", 0.1, 0.1);
}

void SendViewEnemy::OnDestroy() {
    if (RealtimeService* service = RealtimeService::Current()) service->Forget(listener_);
}

void SendViewEnemy::UpdateSendImage() {
    if (!SendViewEnemyNew::MayCapture(maxPing)) return;
    auto frame = LiveViewFrames::Capture(myRender, widthImage, heighImage);
    if (frame.empty()) return;
    // MayCapture has just found a service that is in a room, so Current() needs no null test here.
    RealtimeService::Current()->client().Call(static_cast<std::uint32_t>(viewId), net::CallTarget::all,
                                              "SendImage", {net::Bytes(std::move(frame))});
}

void SendViewEnemy::SendImage(const std::vector<std::uint8_t>& imageCode) {
    auto decoded = RacePictures::DecodeWithin(imageCode, widthImage, heighImage);
    // A frame that does not decode is dropped, so the last good picture stays.
    if (!decoded) return;
    receiveImage = std::move(decoded);
    if (RawImage* image = myImage.Get()) image->picture = receiveImage;
}

}  // namespace vantrek
