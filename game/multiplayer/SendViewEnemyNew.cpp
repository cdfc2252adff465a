/*
 * Streams a live view through a timer and a per-frame step that meet in byteImage and statusSend.
 * On the writing side the timer fills both and LateUpdate sends the frame once; on the reading
 * side LateUpdate polls the stream and shows what came. CallStart has to run after isWriting and
 * the sizes are set, since it picks the side and sizes the texture.
 */
#include "game/multiplayer/SendViewEnemyNew.h"

#include "engine/services/RealtimeService.h"
#include "game/multiplayer/LiveViewFrames.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(SendViewEnemyNew);

void SendViewEnemyNew::Reflect(ClassBuilder<SendViewEnemyNew>& t) {
    t.Field("myRender", &SendViewEnemyNew::myRender)
        .Field("myImage", &SendViewEnemyNew::myImage)
        .Field("widthImage", &SendViewEnemyNew::widthImage)
        .Field("heighImage", &SendViewEnemyNew::heighImage)
        .Field("isWriting", &SendViewEnemyNew::isWriting)
        .Field("maxPing", &SendViewEnemyNew::maxPing)
        .Field("viewId", &SendViewEnemyNew::viewId)
        .Field("statusSend", &SendViewEnemyNew::statusSend);
    t.Method("CallStart", &SendViewEnemyNew::CallStart)
        .Method("UpdateSendImage", &SendViewEnemyNew::UpdateSendImage);
}

bool SendViewEnemyNew::MayCapture(int maxPing) {
    if (!Modules::startViewOnline) return false;
    RealtimeService* service = RealtimeService::Current();
    // No service, no room or a slow link all mean no capture; with maxPing 500 a round trip of 500
    // ms still passes and 501 does not.
    return service && service->client().InRoom() && service->client().RoundTripMs() <= maxPing;
}

void SendViewEnemyNew::CallStart() {
    statusSend = false;
    rectImage = {0, 0, static_cast<float>(widthImage), static_cast<float>(heighImage)};
    auto texture = std::make_shared<Texture>(widthImage, heighImage);
    if (isWriting) {
        sendImage = std::move(texture);
        InvokeRepeating("UpdateSendImage", 0.1, 0.1);
    } else {
        receiveImage = std::move(texture);
    }
}

void SendViewEnemyNew::UpdateSendImage() {
    if (!MayCapture(maxPing)) return;
    byteImage = LiveViewFrames::Capture(myRender, widthImage, heighImage);
    // An empty capture also clears the flag, so an older frame still waiting is dropped with it.
    statusSend = !byteImage.empty();
}

void SendViewEnemyNew::LateUpdate() {
    // Testing the sign before the cast keeps a negative id from becoming a huge unsigned one; the
    // default 0 means no view yet.
    if (!Modules::startViewOnline || viewId <= 0) return;
    RealtimeService* service = RealtimeService::Current();
    if (!service) return;
    RealtimeClient& client = service->client();
    const auto view = static_cast<std::uint32_t>(viewId);
    if (isWriting) {
        if (!statusSend) return;
        statusSend = false;
        client.WriteStream(view, byteImage);
        return;
    }
    auto frame = client.ReadStream(view);
    if (frame && myImage) LiveViewFrames::Show(*frame, widthImage, heighImage, receiveImage, myImage.Get());
}

}  // namespace vantrek
