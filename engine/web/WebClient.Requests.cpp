// The parts of the web client that are the same on every platform: the transfers themselves are in
// WebClient.cpp (libcurl) and browser/WebClient.cpp (emscripten_fetch).
#include "engine/web/WebClient.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

namespace vantrek {

WebClient::WebClient() : WebClient(std::chrono::seconds(Settings::GetInt("webTimeoutSeconds"))) {}

WebClient* WebClient::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<WebClient>() : nullptr;
}

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url) {
    return Start(url, {}, false);
}

std::shared_ptr<WebRequest> WebClient::Post(const std::string& url, const WebForm& form) {
    return Start(url, form.Encode(), true);
}

}  // namespace vantrek
