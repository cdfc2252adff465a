#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Json.h"
#include "engine/services/LoopbackRedirect.h"
#include "engine/web/Texture.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace vantrek {

// Where the social network lives and who the game is to it; operator settings, never a secret.
struct SocialNetworkSettings {
    std::string graphBase;   // the Graph-style JSON service
    std::string dialogBase;  // the pages of its sign-in, share and invitation dialogs
    std::string appId;
    double roundTripSeconds = 300;  // how long a sign-in or dialog in the browser may stay open

    // From socialGraphBase, socialDialogBase, facebookAppId and socialDialogSeconds.
    static SocialNetworkSettings FromSettings();
};

// The social network as the game uses it: a sign-in that yields an access token, Graph requests
// (paths relative to the service, JSON replies or pictures), a link share and an invitation of friends.
// The sign-in and the two dialogs are the service's own web pages, opened in the system browser; the
// service sends the browser back to a loopback address (LoopbackRedirect), with a proof key (PKCE) on
// the sign-in so that no secret of the game is needed. One round trip is open at a time; starting
// another cancels the first. Every callback runs on the main loop, in a frame's beginning.
//
// The access token is kept in memory only, for this session: it is never written to disk, put in an
// address or logged, and travels in the Authorization header.
class SocialNetwork : public EngineSystem {
  public:
    struct LoginResult {
        std::string error;  // empty when signed in
        bool cancelled = false;
    };
    struct GraphResult {
        std::string error;  // empty on success; a failed request keeps the service's reply in `text`
        std::string text;
        std::optional<Json> json;          // `text` read as JSON, when it is
        std::shared_ptr<Texture> texture;  // the reply as a picture, when it is one
    };
    struct DialogResult {
        std::string error;
        bool cancelled = false;
        std::string raw;              // the redirect's query as the service sent it
        std::string postId;           // a share: the post made
        std::vector<std::string> to;  // an invitation: the user ids it went to, in order
    };
    enum class Method { get, post };

    using LoginCallback = std::function<void(const LoginResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;
    using DialogCallback = std::function<void(const DialogResult&)>;
    // Opens an address in the player's browser; returns whether it could.
    using Browser = std::function<bool(const std::string&)>;

    explicit SocialNetwork(SocialNetworkSettings settings);
    ~SocialNetwork() override;

    // The social network of the running world, or null.
    static SocialNetwork* Current();

    bool IsLoggedIn() const { return !accessToken.empty(); }
    // The signed-in user's id; empty when nobody is.
    const std::string& userId() const { return userId_; }
    const SocialNetworkSettings& settings() const { return settings_; }
    // The device's browser unless a test gives another.
    void SetBrowser(Browser browser) { browser_ = std::move(browser); }

    void LogIn(const std::vector<std::string>& permissions, LoginCallback callback);
    void LogOut();
    // `path` relative to the service ("/me?fields=first_name"); a post sends `form`.
    void API(const std::string& path, Method method, GraphCallback callback, const WebForm& form = {});
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   const std::string& picture, DialogCallback callback);
    void AppRequest(const std::string& message, const std::string& title, int maxRecipients,
                    const std::string& data, DialogCallback callback);
    // The address anyone may fetch a user's picture from (no token).
    std::string PublicPictureAddress(const std::string& user, const std::string& query) const;

    void OnFrameBegin() override;

  private:
    struct PendingRequest {
        std::shared_ptr<WebRequest> request;
        std::function<void(WebRequest&)> done;
    };
    struct RoundTrip {
        std::string state;
        std::string redirectUri;
        // Wall-clock time: the player is in another program, whatever the game's clocks do meanwhile.
        std::chrono::steady_clock::time_point deadline;
        std::function<void(const LoopbackRedirect::Fields&, const std::string& redirectUri)> arrived;
        std::function<void(const std::string& error, bool cancelled)> failed;
    };

    bool OpenRoundTrip(const std::string& dialogPath, WebForm query, RoundTrip trip);
    void CancelRoundTrip(const std::string& why, bool cancelled);
    void PollRoundTrip();
    void PollRequests();
    void Send(std::shared_ptr<WebRequest> request, std::function<void(WebRequest&)> done);
    void ExchangeCode(const std::string& code, const std::string& verifier, const std::string& redirectUri,
                      LoginCallback callback);
    std::string GraphAddress(const std::string& path) const;

    SocialNetworkSettings settings_;
    Browser browser_;
    LoopbackRedirect redirect;
    std::optional<RoundTrip> trip;
    std::vector<PendingRequest> pending;
    std::string accessToken;
    std::string userId_;
};

}  // namespace vantrek
