// The parts of the web client that are the same on every platform: the transfers themselves are in
// WebClient.cpp (libcurl) and browser/WebClient.cpp (emscripten_fetch).
#include "engine/web/WebClient.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/core/World.h"

namespace vantrek {

WebClient::WebClient() : WebClient(std::chrono::seconds(Settings::GetInt("webTimeoutSeconds"))) {}

WebClient* WebClient::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<WebClient>() : nullptr;
}

namespace {

// A line break inside a header would let its value write headers (or a body) of its own.
bool AreSafeHeaders(const WebClient::Headers& headers) {
    auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    return std::none_of(headers.begin(), headers.end(), [&](const auto& header) {
        return header.first.empty() || breaksLine(header.first) || breaksLine(header.second);
    });
}

}  // namespace

std::shared_ptr<WebRequest> WebClient::Refused(const std::string& url) {
    auto request = std::make_shared<WebRequest>(url);
    request->Finish("a request header holds a line break or has no name");
    return request;
}

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url, const Headers& headers) {
    if (!AreSafeHeaders(headers)) return Refused(url);
    return Start(url, {}, false, headers);
}

std::shared_ptr<WebRequest> WebClient::Post(const std::string& url, const WebForm& form,
                                            const Headers& headers) {
    if (!AreSafeHeaders(headers)) return Refused(url);
    return Start(url, form.Encode(), true, headers);
}

}  // namespace vantrek
