/*
 * Signs the player in and exchanges scores with the social network, copying what the rest of the
 * game reads into Modules. Requests are answered through callbacks that hold a Ref to the
 * controller and do nothing once it is gone. The score exchange is a chain: PostScore(true) reads
 * the stored score, OnGetScore compares it and calls PostScore(false), OnPostScore raises
 * isPostDone, and GetScoresOncePosted starts the friends read, which ends in OnGetScore again.
 * That method tells the two reads apart by the value checkScore has when the answer arrives.
 */
#include "game/online/FacebookController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/ReplyParser.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(FacebookController);

void FacebookController::Reflect(ClassBuilder<FacebookController>& t) {
    // Other code reaches the controller by these strings, as FacebookCalls does with IsLoggedIn
    // and isPostDone, so a name changed here has to change there too.
    t.Field("panelListFriend", &FacebookController::panelListFriend)
        .Field("panelGetInfo", &FacebookController::panelGetInfo)
        .Field("isPostDone", &FacebookController::isPostDone)
        .Field("isGetDone", &FacebookController::isGetDone)
        .Field("getEnemy", &FacebookController::getEnemy)
        .Field("checkScore", &FacebookController::checkScore)
        .Field("oldScore", &FacebookController::oldScore)
        .Field("postNewScore", &FacebookController::postNewScore)
        .Method("FBlogin", &FacebookController::FBlogin)
        .Method("IsLoggedIn", &FacebookController::IsLoggedIn)
        .Method("PostScore", &FacebookController::PostScore)
        .Method("GetScores", &FacebookController::GetScores);
}

namespace {

// Serves both as the size asked for in ShowRowPicture and as the limit AvatarSprite cuts to.
constexpr int avatarSize = 128;

// A user id goes into request paths: only what ids are made of, so no reply can point a path elsewhere.
bool IsUserId(const std::string& id) {
    // The ranges are compared directly, so the locale plays no part, and a slash, question mark or
    // ampersand fails the test.
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
               c == '-';
    });
}

// Accepts an id sent as a string or as a whole number. Other kinds become empty text, which
// IsUserId then rejects when it was an id.
std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return {};
}

// The clamp comes before the cast because converting a double outside the int range is undefined:
// 3000000000 becomes 2147483647. A value that is not finite counts as 0.
int ScoreOf(const Json& value) {
    if (value.is_number()) {
        const double score = value.get<double>();
        return std::isfinite(score) ? static_cast<int>(std::clamp(score, -2147483648.0, 2147483647.0)) : 0;
    }
    return value.is_string() ? Modules::IntParseFast(value.get<std::string>()) : 0;
}

SocialNetwork* Network() {
    return SocialNetwork::Current();
}

}  // namespace

std::shared_ptr<const Sprite> AvatarSprite(const std::shared_ptr<Texture>& picture) {
    if (!picture) return nullptr;
    // The smaller side wins in each direction, so a 200 x 100 picture shows 128 x 100 and the
    // rectangle never reaches past the texture.
    const float width = static_cast<float>(std::min(picture->width(), avatarSize));
    const float height = static_cast<float>(std::min(picture->height(), avatarSize));
    return Sprite::Create(picture, Rect{0, 0, width, height}, Vector2{0, 0});
}

FacebookController* FacebookController::Current() {
    GameObject* object = Modules::facebookController.Get();
    return object ? object->GetComponent<FacebookController>() : nullptr;
}

void FacebookController::Awake() {
    gameObject().dontDestroyOnLoad = true;
    Modules::facebookController = &gameObject();
    SetInit();
}

void FacebookController::OnDestroy() {
    // Clears the shared reference only while it still points here, so an old controller going away
    // does not unpublish a newer one.
    if (Modules::facebookController.Get() == &gameObject()) Modules::facebookController = nullptr;
}

void FacebookController::SetInit() {
    SocialNetwork* network = Network();
    DealWithFBMenus(network && network->IsLoggedIn());
}

std::string FacebookController::PublicPicture(const std::string& user) {
    SocialNetwork* network = Network();
    // "Null" is the address AvatarPicture::Download takes to mean that there is no picture.
    return network ? network->PublicPictureAddress(user, "?g&width=128&height=128") : "Null";
}

bool FacebookController::IsLoggedIn() const {
    const SocialNetwork* network = Network();
    return network && network->IsLoggedIn();
}

void FacebookController::FBlogin() {
    SocialNetwork* network = Network();
    if (!network) {
        Log::Warning("Facebook: no social network in this world; nobody can sign in");
        return;
    }
    // The answer may come after this object is destroyed; the Ref then yields null and the
    // callback does nothing.
    Ref<FacebookController> self(this);
    network->LogIn({"user_friends", "public_profile", "email"},
                   [self](const SocialNetwork::LoginResult& result) {
                       if (FacebookController* controller = self.Get()) controller->LoginReadCallback(result);
                   });
}

void FacebookController::LoginReadCallback(const SocialNetwork::LoginResult& result) {
    SocialNetwork* network = Network();
    if (!result.error.empty() || !network) {
        Log::Warning("Facebook: sign-in ", result.cancelled ? "cancelled" : "failed", ": ", result.error);
        return;
    }
    // An answer without an error is not yet proof of a sign-in, so the network's own state
    // decides.
    if (network->IsLoggedIn()) {
        Log::Info("FB is logged in");
        // What the player answers here changes nothing the game does.
        network->LogIn({"publish_actions"}, [](const SocialNetwork::LoginResult&) {});
        // The saved switch from "No" to "Yes" is what makes the bonus a single payment; any value
        // other than "No" pays nothing.
        if (Modules::bonusFacebook == "No") {
            Modules::totalCoin += loginBonusCoins;
            Modules::SaveCoin();
            Modules::bonusFacebook = "Yes";
            Modules::SaveBonusFacebook();
        }
    } else {
        Log::Info("FB is not logged in");
    }
    DealWithFBMenus(network->IsLoggedIn());
}

void FacebookController::DealWithFBMenus(bool isLoggedIn) {
    SocialNetwork* network = Network();
    if (!isLoggedIn || !network) return;
    Ref<FacebookController> self(this);
    network->API("/me?fields=first_name", SocialNetwork::Method::get,
                 [self](const SocialNetwork::GraphResult& r) {
                     if (FacebookController* controller = self.Get()) controller->DisplayUsername(r);
                 });
    network->API("/me/picture?type=square&height=128&width=128", SocialNetwork::Method::get,
                 [self](const SocialNetwork::GraphResult& r) {
                     if (FacebookController* controller = self.Get()) controller->DisplayProfilePic(r);
                 });
    // Set at once, without waiting for the two answers above. OnGetScore compares it with each
    // entry to leave the player out of the opponents.
    Modules::fbID = network->userId();
}

void FacebookController::DisplayUsername(const SocialNetwork::GraphResult& result) {
    if (!result.error.empty()) {
        Log::Warning("Facebook: the player's name could not be read: ", result.error);
        return;
    }
    // A reply without the field leaves the name as it was.
    if (result.json && result.json->is_object() && result.json->contains("first_name"))
        Modules::fbName = TextOf((*result.json)["first_name"]);
}

void FacebookController::DisplayProfilePic(const SocialNetwork::GraphResult& result) {
    SocialNetwork* network = Network();
    // The texture decides here, not the error text: without one, both the sprite and the link keep
    // their earlier values.
    if (!result.texture || !network) return;
    myAvatar = AvatarSprite(result.texture);
    Modules::fbLinkAvatar = PublicPicture(network->userId());
}

std::string FacebookController::GetPictureURL(const std::string& facebookID, std::optional<int> width,
                                              std::optional<int> height, std::optional<std::string> type) {
    std::string url = "/" + facebookID + "/picture";
    if (!width && !height && !type) return url;
    // "?g" opens the query, so each option can simply start with an ampersand. Id 42 with width
    // and height 128 gives "/42/picture?g&width=128&height=128".
    url += "?g";
    if (width) url += "&width=" + std::to_string(*width);
    if (height) url += "&height=" + std::to_string(*height);
    if (type) url += "&type=" + *type;
    return url;
}

std::vector<FacebookScore> FacebookController::DeserializeScores(const std::string& response) {
    std::vector<FacebookScore> scores;
    const std::optional<Json> reply = ReplyParser::ReadJson(response);
    if (!reply || !reply->is_object() || !reply->contains("data") || !(*reply)["data"].is_array())
        return scores;
    for (const Json& entry : (*reply)["data"]) {
        // A malformed entry is skipped on its own; the others are kept in the order they came.
        if (!entry.is_object() || !entry.contains("user") || !entry["user"].is_object()) continue;
        const Json& user = entry["user"];
        FacebookScore score;
        score.userId = user.contains("id") ? TextOf(user["id"]) : "";
        // Checked here because ShowRowPicture later builds a request path from this id.
        if (!IsUserId(score.userId)) continue;
        score.name = user.contains("name") ? TextOf(user["name"]) : "";
        // Without a space, find returns npos and substr keeps the whole name: "Ann Lee" gives
        // "Ann", "Ann" stays "Ann".
        score.firstName = score.name.substr(0, score.name.find(' '));
        score.score = entry.contains("score") ? ScoreOf(entry["score"]) : 0;
        scores.push_back(std::move(score));
    }
    return scores;
}

// Runs in two passes: with true it only asks for the stored score, and OnGetScore calls it again
// with false to post. When nobody is signed in it sends nothing and isPostDone keeps its value, so
// a caller should not wait for the flag then.
void FacebookController::PostScore(bool check) {
    SocialNetwork* network = Network();
    if (!network || !network->IsLoggedIn()) return;
    checkScore = check;
    if (check) {
        // A score read for another account (a sign-in since the last check) must never be posted again.
        oldScore = 0;
        GetScores();
        return;
    }
    // The network keeps 32-bit scores: a larger best is posted as the highest it takes.
    const int score = postNewScore ? Mathf::RoundToInt(Modules::totalScore) : oldScore;
    // When the stored score is not beaten it is posted back unchanged, because the answer to the
    // post is what moves the chain on. Stored 500 and local 320 posts 500; local 810 posts 810.
    WebForm form;
    form.AddField("score", score);
    Ref<FacebookController> self(this);
    network->API(
        "/me/scores", SocialNetwork::Method::post,
        [self](const SocialNetwork::GraphResult& r) {
            if (FacebookController* controller = self.Get()) controller->OnPostScore(r);
        },
        form);
}

void FacebookController::OnPostScore(const SocialNetwork::GraphResult& result) {
    Log::Debug("Post score ", result.text);
    // Raised whether or not the post succeeded, so a failed post does not hold up the friends
    // read.
    isPostDone = true;
}

void FacebookController::GetScores() {
    SocialNetwork* network = Network();
    if (!network || !network->IsLoggedIn()) return;
    // During the check the path names the player's own scores, afterwards the list for the whole
    // app.
    const std::string path =
        checkScore ? "/" + network->userId() + "/scores" : "/app/scores?fields=score,user.limit(30)";
    Ref<FacebookController> self(this);
    network->API(path, SocialNetwork::Method::get, [self](const SocialNetwork::GraphResult& r) {
        if (FacebookController* controller = self.Get()) controller->OnGetScore(r);
    });
}

bool FacebookController::GetScoresOncePosted() {
    if (!isPostDone) return false;
    GetScores();
    // Lowering the flag makes one post lead to one friends read, however often the method is
    // polled.
    isPostDone = false;
    return true;
}

// The check of the player's own score also passes through OnGetScore, so checkScore has to be off
// before the opponent lists may change. A finished friends read lowers getEnemy, and the lists
// then stay as they are until it is raised again.
bool FacebookController::FillsOpponents() const {
    return getEnemy && Modules::countryEnemy != 1 && !checkScore;
}

void FacebookController::OnGetScore(const SocialNetwork::GraphResult& result) {
    if (checkScore && !result.error.empty()) {
        // Without the stored score a post could lower it; the friends read still follows.
        Log::Warning("Facebook: the player's stored score could not be read: ", result.error);
        checkScore = false;
        // Lets GetScoresOncePosted go ahead as if a post had been answered; with checkScore now
        // off, its read asks for the friends.
        isPostDone = true;
        return;
    }
    if (!result.error.empty())
        Log::Warning("Facebook: the friends' scores could not be read: ", result.error);
    if (FillsOpponents()) {
        // Emptied even after a failed read, so opponents from an earlier read do not remain.
        Modules::fbNameEnemy = {};
        Modules::fbHighScore = {};
        Modules::fbAvatarEnemy = {};
    }
    scoresList = DeserializeScores(result.error.empty() ? result.text : "");
    for (const FacebookScore& entry : scoresList) {
        // The player is never their own opponent.
        if (FillsOpponents() && entry.score >= Modules::totalScore && entry.userId != Modules::fbID) {
            // The three lists grow together, so one index stands for the same opponent in each.
            // With a local best of 500, friends at 500 and 720 enter and one at 499 does not.
            Modules::fbNameEnemy.push_back(entry.firstName);
            Modules::fbHighScore.push_back(static_cast<float>(entry.score));
            Modules::fbAvatarEnemy.push_back(PublicPicture(entry.userId));
        }
        // With several entries the last one counts; with none, oldScore keeps the 0 that
        // PostScore(true) gave it.
        if (checkScore) oldScore = entry.score;
    }
    if (checkScore) {
        // An equal score is not a new one: the stored value is then posted back.
        postNewScore = oldScore < Modules::totalScore;
        PostScore(false);
        return;
    }
    // Copied only after a friends read, since scoresList also holds the player's own entry during
    // a check.
    friendScores = scoresList;
    BuildRows();
    // Raised after friendScores and the rows are in place, so a poller that sees it can use both.
    // It is raised after a failed read too, and no method here lowers it, so code waiting for
    // another read has to do that first.
    isGetDone = true;
    getEnemy = false;
}

void FacebookController::BuildRows() {
    if (GameObject* old = panelGetInfo.Get()) world().Destroy(old);
    // Cleared before the template test, so the reference does not keep pointing at the destroyed
    // panel when no new one is built.
    panelGetInfo = nullptr;
    GameObject* panelTemplate = panelListFriend.Get();
    if (!panelTemplate) return;
    GameObject* panel = world().Instantiate(*panelTemplate, nullptr, Vector3{0, 0, 0});
    panel->name = panelTemplate->name;
    panelGetInfo = panel;
    GameObject* content = Modules::GetChildGameObject(panel, "Content");
    GameObject* item = content ? Modules::GetChildGameObject(content, "Item") : nullptr;
    if (!item) return;
    // With no entries the sample row would otherwise show its placeholder content.
    if (scoresList.empty()) item->SetActive(false);
    for (std::size_t i = 0; i < scoresList.size(); ++i) {
        const FacebookScore& entry = scoresList[i];
        // The first entry fills the template row itself and later ones are copies of it. Row 0 is
        // never tinted, so the copies start with the plain background and only odd indexes get the
        // line colour.
        GameObject* row = i == 0 ? item : world().Instantiate(*item, content);
        if (i % 2 == 1) {
            if (Image* background = row->GetComponent<Image>()) background->color = Modules::colorListLine;
        }
        auto label = [row](const char* name, const std::string& text) {
            GameObject* child = Modules::GetChildGameObject(row, name);
            if (Text* shown = child ? child->GetComponent<Text>() : nullptr) shown->text = text;
        };
        label("Name", entry.firstName);
        label("Score", std::to_string(entry.score));
        // The rank is just the position in the reply plus one; nothing is sorted here.
        label("Index", std::to_string(i + 1));
        ShowRowPicture(row, entry.userId);
    }
}

void FacebookController::ShowRowPicture(const Ref<GameObject>& row, const std::string& user) {
    SocialNetwork* network = Network();
    if (!network) return;
    // The row is captured as a Ref because the panel may be rebuilt before the picture arrives;
    // the answer then finds no row and is dropped. An error or a missing texture leaves the row's
    // picture as it is.
    network->API(GetPictureURL(user, avatarSize, avatarSize), SocialNetwork::Method::get,
                 [row](const SocialNetwork::GraphResult& result) {
                     if (!result.error.empty()) {
                         Log::Warning("Facebook: a friend's picture could not be loaded: ", result.error);
                         return;
                     }
                     GameObject* shown = row.Get();
                     GameObject* avatar = shown ? Modules::GetChildGameObject(shown, "Avatar") : nullptr;
                     Image* image = avatar ? avatar->GetComponent<Image>() : nullptr;
                     if (image && result.texture) image->picture = AvatarSprite(result.texture);
                 });
}

}  // namespace vantrek
