#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/SocialNetwork.h"
#include "engine/web/Sprite.h"

namespace vantrek {

// One entry of a score read from the social network: a friend (or the player) and the score stored there.
struct FacebookScore {
    std::string userId;
    std::string name;       // as the service gives it
    std::string firstName;  // the name up to its first space: what the game shows
    int score = 0;
};

// The game's side of the social network: the sign-in with its one-time bonus, the player's first name and
// picture, and the friends' leaderboard kept as the network's game scores. It lives for the whole process
// (a root of the loading scene that survives scene changes) and publishes its object in
// Modules.facebookController, where the leaderboard page (which lends it the friend list's template in
// panelListFriend) and the opponent loader drive it:
// PostScore(true) → the player's stored score is read → the higher of it and the local best is posted
// (isPostDone) → GetScores() reads the friends (isGetDone) → friendScores and panelGetInfo are ready.
//
// JSON: {"type": "FacebookController", "panelListFriend": "Path"}
class FacebookController : public Component {
    VANTREK_COMPONENT(FacebookController)
    static void Reflect(ClassBuilder<FacebookController>& t);

  public:
    static constexpr int loginBonusCoins = 10000;

    // Template of the friend list: a "Content" child holding the row "Item" with "Avatar" (image),
    // "Name", "Score" and "Index" (labels). Without one the rows are not built; friendScores still is.
    Ref<GameObject> panelListFriend;
    Ref<GameObject> panelGetInfo;
    bool isPostDone = false;
    bool isGetDone = false;
    bool getEnemy = true;
    bool checkScore = true;
    int oldScore = 0;
    bool postNewScore = true;
    std::vector<FacebookScore> scoresList;

    // The entries of the last friends read, best first as the network ranks them, the player's own row
    // included: what the friends tab shows. Filled when isGetDone becomes true.
    std::vector<FacebookScore> friendScores;
    // The player's own picture (the lower-left 128 x 128 of what the network sends).
    std::shared_ptr<const Sprite> myAvatar;

    // The controller Modules.facebookController holds, or null.
    static FacebookController* Current();

    void FBlogin();
    // Whether the player is signed in to the social network in this session.
    bool IsLoggedIn() const;
    void PostScore(bool check);
    void GetScores();
    // Once the score post has been answered (isPostDone), reads the friends' scores and clears the flag;
    // false while the post is still on the way. The leaderboard and the opponent loader poll it.
    bool GetScoresOncePosted();
    // "/<id>/picture", then "?g" and "&width=", "&height=", "&type=" for each option given, in that order.
    static std::string GetPictureURL(const std::string& facebookID, std::optional<int> width = std::nullopt,
                                     std::optional<int> height = std::nullopt,
                                     std::optional<std::string> type = std::nullopt);
    // The entries under "data"; a reply that is not such a list gives none.
    static std::vector<FacebookScore> DeserializeScores(const std::string& response);

    void LoginReadCallback(const SocialNetwork::LoginResult& result);
    void DealWithFBMenus(bool isLoggedIn);
    void DisplayUsername(const SocialNetwork::GraphResult& result);
    void DisplayProfilePic(const SocialNetwork::GraphResult& result);
    void OnPostScore(const SocialNetwork::GraphResult& result);
    void OnGetScore(const SocialNetwork::GraphResult& result);

    void Awake() override;
    void OnDestroy() override;

  private:
    void SetInit();
    // The public 128 x 128 picture address of a user, as score posts and opponents carry it.
    static std::string PublicPicture(const std::string& user);
    void BuildRows();
    void ShowRowPicture(const Ref<GameObject>& row, const std::string& user);
    bool FillsOpponents() const;
};

// The lower-left 128 x 128 pixels of a picture, pivot at that corner: how every avatar is shown.
std::shared_ptr<const Sprite> AvatarSprite(const std::shared_ptr<Texture>& picture);

}  // namespace vantrek
