#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/Texture.h"
#include "game/online/ScoreClient.h"

namespace vantrek {

class EffectUpScore;

// The leaderboard page, on its container's "MainCamera": the player's keys and coins, the run's score
// and coins counting up, the current character on a stand, the double-coins offer after a run, and four
// tabs of ranked lists (friends, country, world, multiplayer), each tab showing exactly one list.
//
// Opening the page posts the score and, as soon as it is answered, fetches the country, world and
// multiplayer lists, whether the post was accepted or not (a refused post is tried again every
// `retryPostSeconds` while the page is open, and the lists are fetched again once it is accepted). A tab
// keeps the list it had until a new one arrives. A tab without a list shows, in its loading panel, that
// it is loading, that the server has no rows yet, or that no server answered (a failed request, or
// nothing within `offlineAfterSeconds`; a late reply is still shown); tapping the panel then tries again.
//
// JSON: {"type": "PageAchievement", "textKey": "/Path", ... every field below by name}
class PageAchievement : public Component {
    VANTREK_COMPONENT(PageAchievement)
    static void Reflect(ClassBuilder<PageAchievement>& t);

    // Totals and the run's labels (the last two count up).
    Ref<Text> textKey, textCoin;
    Ref<EffectUpScore> textHighScore, textHighCoin;
    // The character stand.
    Ref<GameObject> mainCharacter;
    Ref<GameObject> pointShowHero;
    Vector3 scaleShowHero{1, 1, 1};
    // The player's own friends row.
    Ref<Image> fbAvatar;
    Ref<Text> fbName, fbScore, fbIndex;
    // Double coins: a button with an image and a child label that blink between two colours.
    Ref<GameObject> doubleCoin;
    Color colorBlinkCoinA{1, 0.78f, 0.2f, 1}, colorBlinkCoinB{1, 0.55f, 0.1f, 1};
    Color colorBlinkTextA{0.2f, 0.12f, 0.02f, 1}, colorBlinkTextB{1, 1, 1, 1};
    // The video has doubled the last run's coins: its offer is over until the next run.
    bool coinsDoubled = false;
    // Lists: the templates, the tabs' containers, where a list panel goes, the current panels.
    Ref<GameObject> listTempFriend, listTempCountry, listTempWorld, listTempMultiplayer;
    Ref<GameObject> parentListFriend, parentListCountry, parentListWorld, parentListMultiplayer;
    Ref<GameObject> pointListFriend, pointListCountry, pointListWorld, pointListMultiplayer;
    Ref<GameObject> panelTopCountry, panelTopWorld, panelTopMultiplayer;
    Ref<GameObject> panelFBLogin;
    // Loading panels: A friends, B world, C country, D multiplayer; each with a TextLoading.
    Ref<GameObject> panelLoadingA, panelLoadingB, panelLoadingC, panelLoadingD;
    // The pictures of the rows shown, one slot a row.
    std::vector<std::shared_ptr<Texture>> listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
    bool statusPost = false;
    // The last post has been answered, accepted or not.
    bool postEnded = false;
    float retryPostSeconds = 5;
    float offlineAfterSeconds = 10;
    // Captions.
    Ref<Text> textPlay, textShop, textScore, textDoubleCoin, textNoName, textTopFriendA, textTopFriendB,
        textTopFriendC, textTopCountryA, textTopCountryB, textTopCountryC, textTopWorldA, textTopWorldB,
        textTopWorldC, textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC, textLoginFB,
        textNoteBonus, textLoadingA, textLoadingB, textLoadingC, textLoadingD;

    void CallStart();
    void ChangeAllLanguage();
    void Update() override;
    void OnDisable() override;

    void ButtonLoginFacebook();
    void ButtonTopFacebookClick();
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();
    void DoubleCoins();
    void CallReward(bool obj);
    // The loading panel of a tab without a list, once it shows no rows or offline.
    void ButtonRetryClick();

    void BlinkDoubleCoin();
    void PostScoreFacebook();
    void GetScoreFacebook();
    void GetBoardScoreFacebook();
    void PostScoreWorld();
    void PostScore();
    // The tabs still loading when `offlineAfterSeconds` have passed show offline.
    void ShowListsOffline();

  private:
    // What the loading panel of a tab without a list shows.
    enum class ListState { loading, empty, offline };

    // One tab of ranked rows from the score server.
    struct Tab {
        ScoreList list;
        Ref<GameObject>& listTemp;
        Ref<GameObject>& parentList;
        Ref<GameObject>& pointList;
        Ref<GameObject>& panelTop;
        Ref<GameObject>& panelLoading;
        std::vector<std::shared_ptr<Texture>>& avatars;
        ListState& state;
    };
    Tab TabOf(ScoreList list);
    static constexpr ScoreList kServerLists[] = {ScoreList::country, ScoreList::world,
                                                 ScoreList::multiplayer};

    Routine PostScoreRoutine();
    Routine GetList(ScoreList list);
    void ShowList(Tab tab, const std::vector<ScoreRow>& rows);
    void ShowLoading(GameObject* panel, bool shown);
    void ShowState(const Tab& tab, ListState state);
    // Every tab without a list shows that it loads, until a reply or `offlineAfterSeconds`.
    void ShowListsLoading();
    void ShowOnlyTab(const Ref<GameObject>& shown);
    void ShowStand(bool afterRun);
    void SetDoubleCoinLook(bool blinkA, bool clickable);
    void FetchLists();
    bool isOpen() const;
    // The page shows the result of the run just ended: straight after it, or again after a visit to
    // another page while the run's result still stands (until the next run or the menu).
    static bool ShowsRun();

    ListState stateCountry = ListState::loading, stateWorld = ListState::loading,
              stateMultiplayer = ListState::loading;
};

}  // namespace vantrek
