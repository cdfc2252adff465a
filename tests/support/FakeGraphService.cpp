/*
 * Plays a social network's login pages and Graph API over local HTTP, from data the tests set.
 * Each request enters through Handle, which tries the planned failures, the dialogs, the exchange
 * of a code for a token and the pictures, and only then the calls that need the token. A login
 * takes two steps: Dialog remembers the challenge and redirect address, and the exchange checks
 * the client against them. The setters and Handle share one mutex; Dialog and Scores run under the
 * lock Handle holds and take none themselves.
 */
#include "tests/support/FakeGraphService.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/services/LoopbackRedirect.h"
#include "engine/web/Texture.h"
#include "engine/web/Web.h"
#include "engine/web/WebForm.h"

namespace vantrek::test {

namespace {

// Returns the first match. A missing field gives an empty string, the same as a field sent empty.
std::string Field(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& name) {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

TestHttpResponse JsonReply(int status, const Json& body) {
    return {status, body.dump(), "application/json"};
}

TestHttpResponse GraphError(const std::string& message) {
    return JsonReply(400, Json{{"error", {{"message", message}, {"type", "OAuthException"}}}});
}

// A picture whose lower-left pixel is red and upper-right blue, so a crop shows which part it kept.
TestHttpResponse Picture(int width, int height) {
    Texture picture(width, height);
    picture.SetPixel(0, 0, {1, 0, 0, 1});
    picture.SetPixel(width - 1, height - 1, {0, 0, 1, 1});
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    return {200, std::string(png.begin(), png.end()), "image/png"};
}

}  // namespace

// The handler keeps a pointer to this object. Until a test sets another answer, the login dialog
// agrees at once and sends back the expected code.
FakeGraphService::FakeGraphService()
    : server([this](const TestHttpRequest& request) { return Handle(request); }) {
    SetAnswer("/dialog/oauth", std::string("code=") + code);
}

SocialNetworkSettings FakeGraphService::NetworkSettings(double roundTripSeconds) const {
    SocialNetworkSettings settings;
    settings.graphBase = server.Url("");
    // One server stands in for two hosts, and the "/www" prefix is what lets Handle tell the
    // dialogs from the Graph calls.
    settings.dialogBase = server.Url("/www");
    settings.appId = appId;
    settings.roundTripSeconds = roundTripSeconds;
    return settings;
}

// The returned function also points to this object, so it must not be called after the service is
// gone.
SocialNetwork::Browser FakeGraphService::Browser() {
    return [this](const std::string& url) {
        opened.push_back(url);
        // Fire and forget, as a browser does; the game's own web client carries it and its redirect.
        Web::Get(url);
        return true;
    };
}

// The query is pasted into the redirect as it stands, so it must already be encoded. An empty one
// leaves the player on the page: Dialog then answers 200 and sends no redirect.
void FakeGraphService::SetAnswer(const std::string& page, const std::string& query) {
    std::lock_guard lock(mutex);
    answers[page] = query;
}

TestHttpResponse FakeGraphService::Dialog(const std::string& page,
                                          const std::vector<std::pair<std::string, std::string>>& query) {
    if (page == "/dialog/oauth") {
        // Kept for the token exchange, which has to present the matching verifier and the same
        // redirect address. A later dialog overwrites both.
        challenge = Field(query, "code_challenge");
        redirect = Field(query, "redirect_uri");
    }
    const auto answer = answers.find(page);
    if (answer == answers.end() || answer->second.empty())
        return {200, "<p>The player looks at the page.</p>"};
    // The caller's state goes back unchanged so that it can match the answer to its own request.
    // It was decoded on arrival and has to be encoded again. With the answer "code=abc" and the
    // state "xyz", the redirect ends in "?code=abc&state=xyz".
    WebForm state;
    state.AddField("state", Field(query, "state"));
    TestHttpResponse back{302, ""};
    back.location = Field(query, "redirect_uri") + "?" + answer->second + "&" + state.Encode();
    return back;
}

void FakeGraphService::SetFriends(std::vector<Friend> list) {
    std::lock_guard lock(mutex);
    friends = std::move(list);
}

void FakeGraphService::SetScore(const std::string& user, int score) {
    std::lock_guard lock(mutex);
    stored[user] = score;
}

// This is not the same as a score of 0: a user without a stored score is left out of the lists
// altogether.
void FakeGraphService::ForgetScore(const std::string& user) {
    std::lock_guard lock(mutex);
    stored.erase(user);
}

std::map<std::string, int> FakeGraphService::scores() const {
    std::lock_guard lock(mutex);
    return stored;
}

// The prefix is compared with the whole target, so "/me" also breaks "/me/scores" and
// "/me/picture".
void FakeGraphService::FailPath(const std::string& prefix, int status) {
    std::lock_guard lock(mutex);
    failures[prefix] = status;
}

std::string FakeGraphService::QueryField(const std::string& url, const std::string& name) {
    // Without a '?' find returns npos, and npos + 1 wraps round to 0, so the whole text is decoded
    // as fields.
    for (const auto& [key, value] : WebForm::Decode(url.substr(url.find('?') + 1)))
        if (key == name) return value;
    // Unlike Field, this lets a test tell an absent field from an empty one.
    return "<missing>";
}

std::vector<TestHttpRequest> FakeGraphService::RequestsFor(const std::string& prefix) const {
    std::vector<TestHttpRequest> found;
    for (const TestHttpRequest& request : server.requests())
        if (request.target.rfind(prefix, 0) == 0) found.push_back(request);
    return found;
}

// An empty owner means everyone; otherwise only that user's entry can appear.
TestHttpResponse FakeGraphService::Scores(const std::string& owner) const {
    // Friends and the player, best first; only those with a stored score.
    std::vector<Friend> everyone = friends;
    everyone.push_back({userId, firstName + " Example"});
    std::vector<std::pair<int, Friend>> ranked;
    for (const Friend& user : everyone) {
        if (!owner.empty() && user.id != owner) continue;
        const auto score = stored.find(user.id);
        if (score != stored.end()) ranked.emplace_back(score->second, user);
    }
    // The sort is stable, so equal scores keep the order of the list, in which the player comes
    // last: friends A with 50 and B with 70 and a player with 50 come out as B, A, player.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    Json data = Json::array();
    for (const auto& [score, user] : ranked)
        data.push_back({{"score", score}, {"user", {{"name", user.name}, {"id", user.id}}}});
    return JsonReply(200, Json{{"data", data}});
}

TestHttpResponse FakeGraphService::Handle(const TestHttpRequest& request) {
    std::lock_guard lock(mutex);
    const std::string& target = request.target;
    // Planned failures come before everything else, so they also hit the dialogs, the token
    // exchange and requests without a token.
    for (const auto& [prefix, status] : failures)
        if (target.rfind(prefix, 0) == 0) return {status, "broken on purpose"};
    const std::size_t question = target.find('?');
    const std::string path = target.substr(0, question);
    const auto query = WebForm::Decode(question == std::string::npos ? "" : target.substr(question + 1));

    // Dropping the four characters of "/www" turns "/www/dialog/oauth" into "/dialog/oauth", the
    // key SetAnswer uses.
    if (path.rfind("/www/dialog/", 0) == 0) return Dialog(path.substr(4), query);
    if (path == "/oauth/access_token") {
        // All four must agree. The verifier is never compared directly: its challenge is computed
        // again and must equal the one the dialog received, which ties the exchange to that login.
        const bool proven = Field(query, "client_id") == appId && Field(query, "code") == code &&
                            Field(query, "redirect_uri") == redirect &&
                            LoopbackRedirect::CodeChallenge(Field(query, "code_verifier")) == challenge;
        if (!proven) return GraphError("the code, the verifier or the redirect address does not match");
        return JsonReply(200, Json{{"access_token", accessToken}, {"token_type", "bearer"}});
    }
    // The length check keeps size() - 8 from wrapping below zero on short paths. Pictures are
    // answered before the token check, so they need none. The player's own is 200 by 150, not
    // square, so that cropping it makes a difference.
    if (path.size() > 8 && path.substr(path.size() - 8) == "/picture")
        return path == "/me/picture" ? Picture(200, 150) : Picture(128, 128);
    // Everything below this check needs the token given out by the exchange above.
    if (request.Header("Authorization") != std::string("Bearer ") + accessToken)
        return GraphError("an access token is required");
    if (path == "/me") {
        if (Field(query, "fields") == "first_name")
            return JsonReply(200, Json{{"first_name", firstName}, {"id", userId}});
        return JsonReply(200, Json{{"id", userId}});
    }
    if (path == "/me/scores" && request.method == "POST") {
        const std::string score = Field(request.FormFields(), "score");
        // The new score replaces the stored one even when it is lower. std::stoi throws on text
        // that does not start with a number, so the form must carry one.
        stored[userId] = std::stoi(score);
        return JsonReply(200, Json{{"success", true}});
    }
    if (path == "/app/scores") return Scores("");
    if (path == "/" + userId + "/scores") return Scores(userId);
    return GraphError("unknown path " + path);
}

}  // namespace vantrek::test
