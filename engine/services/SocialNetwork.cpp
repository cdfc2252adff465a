/*
 * Runs two kinds of waiting work, both advanced once a frame: a single browser round trip and a
 * list of web requests. A sign-in, share or invitation builds a query and opens a round trip,
 * whose `arrived` or `failed` function later turns the outcome into a result for the caller. A
 * sign-in goes on from there with two chained requests, one for the token and one for the user's
 * id. Graph requests join the same list and carry the token once there is one.
 */
#include "engine/services/SocialNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/web/ReplyParser.h"
#include "engine/web/Web.h"

namespace vantrek {

namespace {

// The service's error code for a dialog the player closed.
constexpr const char* cancelledCode = "4201";

std::string FieldOf(const LoopbackRedirect::Fields& fields, const std::string& name) {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

bool HasField(const LoopbackRedirect::Fields& fields, const std::string& name) {
    return std::any_of(fields.begin(), fields.end(), [&](const auto& field) { return field.first == name; });
}

std::string Encoded(const LoopbackRedirect::Fields& fields) {
    WebForm form;
    for (const auto& [key, value] : fields)
        form.AddField(key, value);
    return form.Encode();
}

// A token or id goes into a header or a path: only the characters such values are made of.
bool IsPlainToken(const std::string& text) {
    // Empty text is refused too, so a field missing from a reply, which reads as an empty string,
    // fails here without a check of its own.
    return !text.empty() && text.size() <= 4096 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.' || c == '~';
    });
}

// The message of a Graph error reply ({"error": {"message": ...}}), if it is one.
std::string GraphErrorMessage(const std::optional<Json>& json) {
    // Empty means the reply is not an error; an error in an unexpected shape still gives a general
    // message, so it can't pass for success.
    if (!json || !json->is_object() || !json->contains("error")) return {};
    const Json& error = (*json)["error"];
    if (error.is_object() && error.contains("message") && error["message"].is_string())
        return error["message"].get<std::string>();
    return "the service answered with an error";
}

std::string StringField(const std::optional<Json>& json, const std::string& name) {
    if (!json || !json->is_object() || !json->contains(name)) return {};
    const Json& value = (*json)[name];
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The recipients of an invitation: "to[0]=..&to[1]=..", or "to=1,2" as some versions send them.
std::vector<std::string> Recipients(const LoopbackRedirect::Fields& fields) {
    std::vector<std::string> to;
    for (const auto& [key, value] : fields) {
        if (key.rfind("to[", 0) == 0) {
            if (!value.empty()) to.push_back(value);
        } else if (key == "to") {
            std::size_t start = 0;
            // With "1,,2" the starts are 0, 2 and 3: "1" is taken, the empty piece is skipped, "2"
            // is taken, and start becomes 5, past the size of 4. An empty value ends after one
            // pass with nothing added.
            while (start <= value.size()) {
                std::size_t comma = value.find(',', start);
                if (comma == std::string::npos) comma = value.size();
                if (comma > start) to.push_back(value.substr(start, comma - start));
                start = comma + 1;
            }
        }
    }
    return to;
}

}  // namespace

SocialNetworkSettings SocialNetworkSettings::FromSettings() {
    SocialNetworkSettings settings;
    settings.graphBase = Settings::GetString("socialGraphBase");
    settings.dialogBase = Settings::GetString("socialDialogBase");
    settings.appId = Settings::GetString("facebookAppId");
    settings.roundTripSeconds = Settings::GetFloat("socialDialogSeconds");
    return settings;
}

SocialNetwork::SocialNetwork(SocialNetworkSettings settings) : settings_(std::move(settings)) {
    browser_ = [](const std::string& url) {
        Device* device = Device::Current();
        return device && device->OpenURL(url);
    };
}

SocialNetwork::~SocialNetwork() {
    // Requests still waiting are released without running their `done` functions, which hold a
    // pointer to this object.
    for (PendingRequest& waiting : pending)
        waiting.request->Release();
}

SocialNetwork* SocialNetwork::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<SocialNetwork>() : nullptr;
}

std::string SocialNetwork::GraphAddress(const std::string& path) const {
    // Paths work with or without a leading slash: "me" and "/me" give the same address.
    return settings_.graphBase + (path.rfind('/', 0) == 0 ? "" : "/") + path;
}

std::string SocialNetwork::PublicPictureAddress(const std::string& user, const std::string& query) const {
    return settings_.graphBase + "/" + user + "/picture" + query;
}

// Starts a browser dialog and keeps `next` as the open trip. On failure it calls `next.failed`
// before returning, so a caller's callback can run while its own request is still being made.
bool SocialNetwork::OpenRoundTrip(const std::string& dialogPath, WebForm query, RoundTrip next) {
    // There is one redirect listener for all trips, so the old trip must close it before it is
    // opened again.
    CancelRoundTrip("another sign-in or dialog was opened", true);
    if (!redirect.Open()) {
        next.failed(redirect.error(), false);
        return false;
    }
    next.state = LoopbackRedirect::RandomToken(32);
    // The address is read only after the listener has opened, and is kept in the trip because the
    // code exchange has to repeat it.
    next.redirectUri = redirect.address();
    query.AddField("redirect_uri", next.redirectUri);
    query.AddField("state", next.state);
    if (!browser_(settings_.dialogBase + dialogPath + "?" + query.Encode())) {
        redirect.Close();
        next.failed("the browser could not be opened", false);
        return false;
    }
    next.deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(settings_.roundTripSeconds));
    // Stored last, so the failures above leave no trip behind for polling to find.
    trip = std::move(next);
    return true;
}

void SocialNetwork::CancelRoundTrip(const std::string& why, bool cancelled) {
    if (!trip) return;
    // The trip is moved out and cleared before its callback runs, so a callback that opens another
    // dialog neither cancels this one a second time nor has its new trip wiped.
    RoundTrip ended = std::move(*trip);
    trip.reset();
    redirect.Close();
    ended.failed(why, cancelled);
}

void SocialNetwork::PollRoundTrip() {
    if (!trip) return;
    LoopbackRedirect::Fields query;
    // The trip's own random `state` goes along, so that the redirect can be matched to the dialog
    // that was opened for it.
    if (redirect.Poll(trip->state, query)) {
        RoundTrip ended = std::move(*trip);
        trip.reset();
        redirect.Close();
        ended.arrived(query, ended.redirectUri);
        return;
    }
    // Checked after the poll, so an answer that is already there still counts in the frame where
    // the time runs out.
    if (std::chrono::steady_clock::now() >= trip->deadline)
        CancelRoundTrip("the browser did not come back in time", false);
}

void SocialNetwork::LogIn(const std::vector<std::string>& permissions, LoginCallback callback) {
    std::string scope;
    for (const std::string& permission : permissions)
        scope += (scope.empty() ? "" : ",") + permission;
    // The verifier stays in the `arrived` function, and the browser sees only the challenge made
    // from it. The later exchange sends the verifier itself, which ties the code to this sign-in.
    const std::string verifier = LoopbackRedirect::RandomToken(64);
    WebForm query;
    query.AddField("client_id", settings_.appId);
    query.AddField("response_type", "code");
    query.AddField("scope", scope);
    query.AddField("code_challenge", LoopbackRedirect::CodeChallenge(verifier));
    query.AddField("code_challenge_method", "S256");
    RoundTrip next;
    next.failed = [callback](const std::string& error, bool cancelled) { callback({error, cancelled}); };
    next.arrived = [this, callback, verifier](const LoopbackRedirect::Fields& fields,
                                              const std::string& redirectUri) {
        const std::string code = FieldOf(fields, "code");
        if (!code.empty()) {
            ExchangeCode(code, verifier, redirectUri, callback);
            return;
        }
        const std::string error = FieldOf(fields, "error");
        std::string description = FieldOf(fields, "error_description");
        // The most telling text wins: the service's description, then its bare error code, then a
        // fixed sentence when neither came.
        if (description.empty()) description = error.empty() ? "the sign-in came back without a code" : error;
        // `access_denied` is OAuth's code for a refused permission, so it is reported as the
        // player's choice.
        callback({description, error == "access_denied"});
    };
    OpenRoundTrip("/dialog/oauth", std::move(query), std::move(next));
}

void SocialNetwork::LogOut() {
    accessToken.clear();
    userId_.clear();
}

// Trades the code for a token, then asks who the token belongs to. Any failure on the way calls
// back with an error and leaves the stored token and id as they were.
void SocialNetwork::ExchangeCode(const std::string& code, const std::string& verifier,
                                 const std::string& redirectUri, LoginCallback callback) {
    WebForm query;
    query.AddField("client_id", settings_.appId);
    // OAuth wants the same redirect address here as in the dialog's query, or the code is turned
    // down.
    query.AddField("redirect_uri", redirectUri);
    query.AddField("code_verifier", verifier);
    query.AddField("code", code);
    Send(
        Web::Get(GraphAddress("/oauth/access_token?" + query.Encode())), [this, callback](WebRequest& reply) {
            const std::optional<Json> json = ReplyParser::ReadJson(reply.text());
            const std::string token = StringField(json, "access_token");
            if (!reply.error().empty() || !IsPlainToken(token)) {
                const std::string message = GraphErrorMessage(json);
                callback(
                    {"the sign-in's code was not accepted" + (message.empty() ? "" : ": " + message), false});
                return;
            }
            // The header is built by hand because `accessToken` is not set yet, and `API` would
            // send the request without this token.
            const Web::Headers headers{{"Authorization", "Bearer " + token}};
            Send(Web::Get(GraphAddress("/me?fields=id"), headers), [this, callback, token](WebRequest& me) {
                const std::string id = StringField(ReplyParser::ReadJson(me.text()), "id");
                if (!me.error().empty() || !IsPlainToken(id)) {
                    callback({"the service did not say who signed in", false});
                    return;
                }
                // Token and id are set together, only after both replies passed, so `IsLoggedIn`
                // does not turn true while the new user is still unknown.
                accessToken = token;
                userId_ = id;
                // A default result has an empty error, which means signed in.
                callback({});
            });
        });
}

void SocialNetwork::Send(std::shared_ptr<WebRequest> request, std::function<void(WebRequest&)> done) {
    pending.push_back({std::move(request), std::move(done)});
}

void SocialNetwork::PollRequests() {
    // Callbacks may send more requests; those wait for the next frame.
    std::vector<PendingRequest> finished;
    // Finished entries move to a list of their own before any callback runs, since a callback that
    // sends a request grows `pending` and could invalidate a loop over it.
    std::erase_if(pending, [&](PendingRequest& waiting) {
        if (!waiting.request->isDone()) return false;
        finished.push_back(std::move(waiting));
        return true;
    });
    for (PendingRequest& reply : finished) {
        reply.done(*reply.request);
        // Released only after `done`, which still reads the reply's text, texture and error.
        reply.request->Release();
    }
}

void SocialNetwork::OnFrameBegin() {
    // The round trip comes first, so a code exchange it starts is already in the list when the
    // requests are polled in the same frame.
    PollRoundTrip();
    PollRequests();
}

void SocialNetwork::API(const std::string& path, Method method, GraphCallback callback, const WebForm& form) {
    Web::Headers headers;
    // Without a sign-in the request still goes out, just without the header.
    if (!accessToken.empty()) headers.emplace_back("Authorization", "Bearer " + accessToken);
    const std::string address = GraphAddress(path);
    // The form is used by a post only; a get carries its parameters in the path.
    std::shared_ptr<WebRequest> request =
        method == Method::post ? Web::Post(address, form, headers) : Web::Get(address, headers);
    Send(std::move(request), [callback](WebRequest& reply) {
        GraphResult result;
        result.text = reply.text();
        // A look at the first character keeps picture data away from the JSON reader. A reply that
        // gives no JSON is offered as a texture instead.
        const bool looksLikeJson = !result.text.empty() && (result.text[0] == '{' || result.text[0] == '[');
        if (looksLikeJson) result.json = ReplyParser::ReadJson(result.text);
        if (!result.json) result.texture = reply.texture();
        result.error = reply.error();
        const std::string message = GraphErrorMessage(result.json);
        // The request's error and the service's message are joined as "error: message". A reply
        // holding an error object counts as failed even when the request itself reported nothing.
        if (!message.empty()) result.error += (result.error.empty() ? "" : ": ") + message;
        callback(result);
    });
}

void SocialNetwork::ShareLink(const std::string& link, const std::string& title,
                              const std::string& description, const std::string& picture,
                              DialogCallback callback) {
    WebForm query;
    query.AddField("app_id", settings_.appId);
    query.AddField("display", "page");
    query.AddField("link", link);
    query.AddField("name", title);
    query.AddField("description", description);
    // Left out when empty, so the service is not handed a blank picture address.
    if (!picture.empty()) query.AddField("picture", picture);
    RoundTrip next;
    next.failed = [callback](const std::string& error, bool cancelled) { callback({error, cancelled}); };
    next.arrived = [callback](const LoopbackRedirect::Fields& fields, const std::string&) {
        DialogResult result;
        result.raw = Encoded(fields);
        result.postId = FieldOf(fields, "post_id");
        const std::string code = FieldOf(fields, "error_code");
        // Coming back with neither an error code nor a post id counts as cancelled, like the code
        // for a closed dialog. Any other code is an error, and a post id without a code is
        // success.
        result.cancelled = code == cancelledCode || (code.empty() && result.postId.empty());
        if (!code.empty() && !result.cancelled) result.error = FieldOf(fields, "error_message");
        callback(result);
    };
    OpenRoundTrip("/dialog/feed", std::move(query), std::move(next));
}

void SocialNetwork::AppRequest(const std::string& message, const std::string& title, int maxRecipients,
                               const std::string& data, DialogCallback callback) {
    WebForm query;
    query.AddField("app_id", settings_.appId);
    query.AddField("display", "page");
    query.AddField("message", message);
    query.AddField("title", title);
    // Zero or less means no limit, so the field is left out.
    if (maxRecipients > 0) query.AddField("max_recipients", maxRecipients);
    query.AddField("data", data);
    RoundTrip next;
    next.failed = [callback](const std::string& error, bool cancelled) {
        // An invitation may be sent without a callback, so both outcomes check for one before
        // calling.
        if (callback) callback({error, cancelled});
    };
    next.arrived = [callback](const LoopbackRedirect::Fields& fields, const std::string&) {
        if (!callback) return;
        DialogResult result;
        result.raw = Encoded(fields);
        result.to = Recipients(fields);
        const std::string code = FieldOf(fields, "error_code");
        // Only the presence of `request` matters, so an invitation sent with an empty value there
        // still counts as sent.
        result.cancelled = code == cancelledCode || (code.empty() && !HasField(fields, "request"));
        if (!code.empty() && !result.cancelled) result.error = FieldOf(fields, "error_message");
        // Recipients are kept only for an invitation that went out, so a caller that counts them
        // gets zero after a cancel or an error.
        if (!result.error.empty() || result.cancelled) result.to.clear();
        callback(result);
    };
    OpenRoundTrip("/dialog/apprequests", std::move(query), std::move(next));
}

}  // namespace vantrek
