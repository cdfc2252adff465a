#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace vantrek {

// Web requests over libcurl's multi interface (in the browser build, over emscripten_fetch: see
// engine/web/browser/WebClient.cpp). Nothing here waits: Poll moves every transfer on as far as
// the network allows and returns, once a frame, and requests finish in some later frame. Each transfer
// ends after `timeout` at the latest, so a dead server turns into an error instead of a request that
// never finishes.
class WebClient : public EngineSystem {
  public:
    // The time-out from the webTimeoutSeconds setting.
    WebClient();
    explicit WebClient(std::chrono::seconds timeout);
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Extra request headers, name and value (an "Authorization" that must not travel in the address).
    using Headers = std::vector<std::pair<std::string, std::string>>;

    std::shared_ptr<WebRequest> Get(const std::string& url, const Headers& headers = {});
    // The form's fields URL-encoded, in their order, as the request body.
    std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form,
                                     const Headers& headers = {});

    void Poll();
    std::size_t runningCount() const { return transfers.size(); }
    void OnFrameBegin() override { Poll(); }

    // The client of the running world, or null.
    static WebClient* Current();

  private:
    struct Transfer;

    std::shared_ptr<WebRequest> Start(const std::string& url, std::string postBody, bool isPost,
                                      const Headers& headers);
    static std::shared_ptr<WebRequest> Refused(const std::string& url);
    void DropReleased();
    void FinishCompleted();

    std::chrono::seconds timeout;
    // libcurl's CURLM, which its header declares as void; unused in the browser.
    void* multi;
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace vantrek
