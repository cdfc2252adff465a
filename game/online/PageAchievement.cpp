/*
 * Runs the leaderboard page, from the totals, character stand and double-coins offer to four tabs
 * of ranked lists. CallStart is the entry on each visit: it resets what the previous visit left,
 * fills the labels and starts two independent flows. The server flow posts the score, and its
 * first answer triggers one fetch for each of the country, world and multiplayer lists, whose
 * replies either build a list panel or set the tab's loading panel to a state. The friends flow
 * polls FacebookController by timed calls until the login, the scores and the finished panel are
 * there. Both share the statusPost/postEnded pair or the controller's flags, which must be reset
 * before the first request goes out.
 */
#include "game/online/PageAchievement.h"

#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "game/ads/ADSController.h"
#include "game/hero/HeroController.h"
#include "game/localisation/LanguageLabel.h"
#include "game/online/FacebookController.h"
#include "game/online/HeroStand.h"
#include "game/online/ScoreListPanel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "game/session/TextLoading.h"
#include "game/visual/EffectUpScore.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(PageAchievement);

// Registers the page's fields and methods under their own names. The names given to Invoke,
// InvokeRepeating and CancelInvoke in this code are strings too, so renaming a method means
// changing both its entry here and those strings.
void PageAchievement::Reflect(ClassBuilder<PageAchievement>& t) {
#define VANTREK_ACHIEVEMENT_FIELD(name) t.Field(#name, &PageAchievement::name);
// One list of member names, expanded once below. The macro turns each name into both the string
// and the member pointer, so the two can't drift apart, but renaming a member also renames the key
// that the page's JSON has to use. A new field has to be added here to be readable from JSON.
#define VANTREK_ACHIEVEMENT_FIELDS(X) \
    X(textKey)                        \
    X(textCoin)                       \
    X(textHighScore)                  \
    X(textHighCoin)                   \
    X(mainCharacter)                  \
    X(pointShowHero)                  \
    X(scaleShowHero)                  \
    X(fbAvatar)                       \
    X(fbName)                         \
    X(fbScore)                        \
    X(fbIndex)                        \
    X(doubleCoin)                     \
    X(colorBlinkCoinA)                \
    X(colorBlinkCoinB)                \
    X(colorBlinkTextA)                \
    X(colorBlinkTextB)                \
    X(coinsDoubled)                   \
    X(listTempFriend)                 \
    X(listTempCountry)                \
    X(listTempWorld)                  \
    X(listTempMultiplayer)            \
    X(parentListFriend)               \
    X(parentListCountry)              \
    X(parentListWorld)                \
    X(parentListMultiplayer)          \
    X(pointListFriend)                \
    X(pointListCountry)               \
    X(pointListWorld)                 \
    X(pointListMultiplayer)           \
    X(panelTopCountry)                \
    X(panelTopWorld)                  \
    X(panelTopMultiplayer)            \
    X(panelFBLogin)                   \
    X(panelLoadingA)                  \
    X(panelLoadingB)                  \
    X(panelLoadingC)                  \
    X(panelLoadingD)                  \
    X(statusPost)                     \
    X(postEnded)                      \
    X(retryPostSeconds)               \
    X(offlineAfterSeconds)            \
    X(textPlay)                       \
    X(textShop)                       \
    X(textScore)                      \
    X(textDoubleCoin)                 \
    X(textNoName)                     \
    X(textTopFriendA)                 \
    X(textTopFriendB)                 \
    X(textTopFriendC)                 \
    X(textTopCountryA)                \
    X(textTopCountryB)                \
    X(textTopCountryC)                \
    X(textTopWorldA)                  \
    X(textTopWorldB)                  \
    X(textTopWorldC)                  \
    X(textTopMultiplayerA)            \
    X(textTopMultiplayerB)            \
    X(textTopMultiplayerC)            \
    X(textLoginFB)                    \
    X(textNoteBonus)                  \
    X(textLoadingA)                   \
    X(textLoadingB)                   \
    X(textLoadingC)                   \
    X(textLoadingD)
    VANTREK_ACHIEVEMENT_FIELDS(VANTREK_ACHIEVEMENT_FIELD)
#undef VANTREK_ACHIEVEMENT_FIELDS
#undef VANTREK_ACHIEVEMENT_FIELD
    t.Method("CallStart", &PageAchievement::CallStart)
        .Method("ChangeAllLanguage", &PageAchievement::ChangeAllLanguage)
        .Method("ButtonLoginFacebook", &PageAchievement::ButtonLoginFacebook)
        .Method("ButtonTopFacebookClick", &PageAchievement::ButtonTopFacebookClick)
        .Method("ButtonTopCountryClick", &PageAchievement::ButtonTopCountryClick)
        .Method("ButtonTopWorldClick", &PageAchievement::ButtonTopWorldClick)
        .Method("ButtonTopMultiplayerClick", &PageAchievement::ButtonTopMultiplayerClick)
        .Method("ButtonPlayClick", &PageAchievement::ButtonPlayClick)
        .Method("ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick)
        .Method("ButtonShopClick", &PageAchievement::ButtonShopClick)
        .Method("DoubleCoins", &PageAchievement::DoubleCoins)
        .Method("CallReward", &PageAchievement::CallReward)
        .Method("ButtonRetryClick", &PageAchievement::ButtonRetryClick)
        .Method("ShowListsOffline", &PageAchievement::ShowListsOffline)
        .Method("BlinkDoubleCoin", &PageAchievement::BlinkDoubleCoin)
        .Method("PostScoreFacebook", &PageAchievement::PostScoreFacebook)
        .Method("GetScoreFacebook", &PageAchievement::GetScoreFacebook)
        .Method("GetBoardScoreFacebook", &PageAchievement::GetBoardScoreFacebook)
        .Method("PostScoreWorld", &PageAchievement::PostScoreWorld)
        .Method("PostScore", &PageAchievement::PostScore);
}

namespace {

// Scores are held as floating point but shown whole: 1234.6 becomes "1235". The 64-bit rounding
// keeps large scores from overflowing an int.
std::string Rounded(float value) {
    return std::to_string(Mathf::RoundToInt64(value));
}

}  // namespace

// A container that is not set counts as closed, so callers need no null check of their own.
bool PageAchievement::isOpen() const {
    return Modules::containAchievement && Modules::containAchievement->activeInHierarchy();
}

// Gathers the members that belong to one server list, so that the code below can treat the three
// tabs alike. The Tab holds references, not copies: writing tab.state or tab.panelTop changes the
// page itself, even through a const Tab, and a Tab must not outlive the page. Multiplayer leaves
// the switch and takes the final return, which also gives the function a value on every path.
PageAchievement::Tab PageAchievement::TabOf(ScoreList list) {
    switch (list) {
        case ScoreList::world:
            return {list,          listTempWorld, parentListWorld, pointListWorld,
                    panelTopWorld, panelLoadingB, listAvatarWorld, stateWorld};
        case ScoreList::country:
            return {list,          listTempCountry,   parentListCountry, pointListCountry, panelTopCountry,
                    panelLoadingC, listAvatarCountry, stateCountry};
        case ScoreList::multiplayer:
            break;
    }
    return {list,
            listTempMultiplayer,
            parentListMultiplayer,
            pointListMultiplayer,
            panelTopMultiplayer,
            panelLoadingD,
            listAvatarMultiPlayer,
            stateMultiplayer};
}

// Prepares the page for a visit and may run again while an earlier visit's timers or routines are
// pending, which is why each of them is cancelled before it is started anew. After a run the
// counting labels show that run's score and coins; otherwise they show the player's totals.
void PageAchievement::CallStart() {
    ChangeAllLanguage();
    float score = Modules::totalScore;
    int coins = Modules::totalCoin;
    CancelInvoke("BlinkDoubleCoin");
    // The flag showScorePlay marks a result not yet shown, so the offer starts afresh. On a return
    // to the same result it is already false, and coinsDoubled keeps the offer from coming back.
    if (Modules::showScorePlay) coinsDoubled = false;
    // Must be read before showScorePlay is cleared further down, since the answer depends on it.
    const bool afterRun = ShowsRun();
    if (afterRun) {
        score = Modules::scorePlayer;
        // With 40 coins from the run the label counts to 40, or to 80 when the page is opened
        // again after the video has doubled them.
        coins = Modules::coinPlayer * (coinsDoubled ? 2 : 1);
    }
    const bool offer = afterRun && !coinsDoubled;
    // Sets the button's clickability before the blinking starts, because BlinkDoubleCoin carries
    // over whatever it finds on the button.
    SetDoubleCoinLook(true, offer);
    if (offer) BlinkDoubleCoin();
    if (Text* keys = textKey.Get()) keys->text = std::to_string(Modules::totalKey);
    if (Text* total = textCoin.Get()) total->text = std::to_string(Modules::totalCoin);
    if (EffectUpScore* up = textHighScore.Get()) up->StartEffect(score);
    if (EffectUpScore* up = textHighCoin.Get()) up->StartEffect(static_cast<float>(coins));
    if (Text* best = fbScore.Get()) best->text = Rounded(Modules::totalScore);
    ShowStand(afterRun);
    // From here on the run's result is shown again only as long as statusGame stays over.
    Modules::showScorePlay = false;

    ShowListsLoading();

    FacebookController* controller = FacebookController::Current();
    if (controller) {
        // Cleared before the polling below starts, so that a leftover isGetDone can't make
        // GetBoardScoreFacebook take the previous visit's answer for a new one.
        controller->isPostDone = false;
        controller->isGetDone = false;
        controller->getEnemy = false;
        // The controller outlives this page's scene, so the page lends it the friend list's template.
        controller->panelListFriend = listTempFriend;
        // The friends panel of the last visit is still held by the controller. It is destroyed and
        // the reference cleared, so the poll finds nothing until a new panel has been made.
        if (GameObject* friends = controller->panelGetInfo.Get()) world().Destroy(friends);
        controller->panelGetInfo = nullptr;
    }
    const bool loggedIn = controller && controller->IsLoggedIn();
    SetShown(panelFBLogin.Get(), !loggedIn);
    ShowLoading(panelLoadingA.Get(), loggedIn);
    // PostScoreFacebook, GetScoreFacebook and PostScore schedule themselves again, so a call left
    // pending would start a second chain beside the new one.
    CancelInvoke("PostScoreFacebook");
    CancelInvoke("GetScoreFacebook");
    CancelInvoke("GetBoardScoreFacebook");
    CancelInvoke("PostScore");
    PostScoreFacebook();
    GetScoreFacebook();
    // Looks for the finished friends panel at once and then every second; OnDisable ends the
    // polling.
    InvokeRepeating("GetBoardScoreFacebook", 0, 1);

    // What an earlier visit still waited for is dropped; a post already sent is settled by the client.
    StopAllRoutines();
    // With postEnded false the next answer counts as the first one, and that is what sends out the
    // list requests.
    statusPost = false;
    postEnded = false;
    // The post's first answer asks for the lists.
    if (isOpen()) PostScore();
}

bool PageAchievement::ShowsRun() {
    return Modules::showScorePlay || Modules::statusGame == StatusGame::over;
}

// Replaces the character on the stand with a fresh copy. The old copy goes first, so the stand is
// left empty when there is no current character. After a run the copy is made from the
// controller's modelIdelStun if it has one, otherwise from the character itself.
void PageAchievement::ShowStand(bool afterRun) {
    if (GameObject* shown = mainCharacter.Get()) world().Destroy(shown);
    mainCharacter = {};
    GameObject* model = HeroStand::CurrentCharacter();
    if (!model) return;
    auto* controller = model->GetComponent<HeroController>();
    const GameObject* original = model;
    if (afterRun && controller && controller->modelIdelStun) original = controller->modelIdelStun.Get();
    const Vector3 place = pointShowHero ? pointShowHero->transform.position() : Vector3{};
    GameObject* copy = world().Instantiate(*original, Modules::containAchievement.Get(), place);
    // Makes the copy visible whether or not the object it was made from was active.
    copy->SetActive(true);
    copy->transform.localScale = scaleShowHero;
    copy->transform.SetLocalEulerAngles({0, 180, 0});
    mainCharacter = copy;
    auto* shownController = copy->GetComponent<HeroController>();
    if (!shownController) return;
    // Only a menu pose: the stand is no run.
    shownController->SetupShowMenu(afterRun ? 1 : 2);
    if (!afterRun) shownController->CallAniMenu(shownController->aniIdleMenu, 1, true);
}

void PageAchievement::ShowLoading(GameObject* panel, bool shown) {
    SetShown(panel, shown);
    if (shown) CallOn(panel, "TextLoading", "CallStart");
}

// Records a tab's state and brings its loading panel in line with it. The state is stored before
// the panel is looked up, so ShowListsOffline still works from the right state when a tab has no
// panel.
void PageAchievement::ShowState(const Tab& tab, ListState state) {
    tab.state = state;
    GameObject* panel = tab.panelLoading.Get();
    if (!panel) return;
    // Only a tab that has given up loading can be tapped to try again.
    if (auto* press = panel->GetComponent<Button>()) press->interactable = state != ListState::loading;
    SetShown(panel, true);
    auto* dots = panel->GetComponent<TextLoading>();
    if (!dots) return;
    dots->Stop();
    const LanguageTextList& texts = state == ListState::loading ? AllLanguages::topLoading
                                    : state == ListState::empty ? AllLanguages::topNoScores
                                                                : AllLanguages::topOffline;
    // Written at once: the dots come only later, and what the panel said before must not stay.
    LanguageLabel::Title(dots->textLoading.Get(), texts);
    if (state == ListState::loading) dots->CallStart();
}

// Tabs that already have a list keep showing it; the others go back to loading. The timer is
// restarted rather than added to: with the default of 10 seconds, a retry 8 seconds after opening
// moves the deadline from 10 to 18 seconds, where the old timer would have cut the new attempt off
// after 2.
void PageAchievement::ShowListsLoading() {
    for (ScoreList list : kServerLists) {
        const Tab tab = TabOf(list);
        if (tab.panelTop)
            SetShown(tab.panelLoading.Get(), false);
        else
            ShowState(tab, ListState::loading);
    }
    CancelInvoke("ShowListsOffline");
    Invoke("ShowListsOffline", offlineAfterSeconds);
}

// Runs when the waiting time is over. A tab that was already told the server has no rows keeps
// that message, and a reply arriving later still replaces the offline one through GetList.
void PageAchievement::ShowListsOffline() {
    for (ScoreList list : kServerLists) {
        const Tab tab = TabOf(list);
        if (!tab.panelTop && tab.state == ListState::loading) ShowState(tab, ListState::offline);
    }
}

// Fetches all three lists again, not just the one of the tapped tab. While the first post is still
// unanswered no second one is sent, as its answer will fetch the lists anyway.
void PageAchievement::ButtonRetryClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    ShowListsLoading();
    FetchLists();
    // A refused post goes again now rather than at its next retry; its acceptance refreshes the lists.
    if (postEnded && !statusPost) {
        // Removes the scheduled retry, which would otherwise post a second time shortly after this
        // one.
        CancelInvoke("PostScore");
        PostScore();
    }
}

void PageAchievement::ChangeAllLanguage() {
    LanguageLabel::Title(textPlay.Get(), AllLanguages::menuPlay);
    LanguageLabel::Title(textShop.Get(), AllLanguages::menuShop);
    LanguageLabel::Title(textScore.Get(), AllLanguages::topScore);
    LanguageLabel::Title(textDoubleCoin.Get(), AllLanguages::topDoubleCoin);
    LanguageLabel::Title(textNoName.Get(), AllLanguages::topNoName);
    for (const Ref<Text>& label : {textTopFriendA, textTopFriendB, textTopFriendC})
        LanguageLabel::Title(label.Get(), AllLanguages::topTopFriend);
    for (const Ref<Text>& label : {textTopCountryA, textTopCountryB, textTopCountryC})
        LanguageLabel::Title(label.Get(), AllLanguages::topTopCountry);
    for (const Ref<Text>& label : {textTopWorldA, textTopWorldB, textTopWorldC})
        LanguageLabel::Title(label.Get(), AllLanguages::topTopWorld);
    for (const Ref<Text>& label : {textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC})
        LanguageLabel::Title(label.Get(), AllLanguages::topTopMultiplayer);
    for (const Ref<Text>& label : {textLoadingA, textLoadingB, textLoadingC, textLoadingD})
        LanguageLabel::Title(label.Get(), AllLanguages::topLoading);
    LanguageLabel::Title(textLoginFB.Get(), AllLanguages::topLoginFacebook);
    // Title takes a single text list, while this note joins two texts around a number, so its text
    // is put together here.
    if (Text* note = textNoteBonus.Get()) {
        LanguageLabel::TitleFont(note);
        note->text = LanguageLabel::Current(AllLanguages::topNoteGetStart) + " 10000 " +
                     LanguageLabel::Current(AllLanguages::topNoteGetEnd);
    }
}

void PageAchievement::Update() {
    // The back key does the same as the home button, including the game reset after a finished
    // run.
    if (Input::GetKeyDown(Input::kBackKey)) ButtonGoHomeClick();
}

void PageAchievement::OnDisable() {
    // Drops every timed call at once: the post retry, the friends polling, the blinking and the
    // offline deadline. CallStart sets up again those the next visit needs.
    CancelInvoke();
}

// Posting and the lists.

void PageAchievement::PostScore() {
    // Invoke names a method to call, so the timed retry goes through this plain method, which
    // starts the routine.
    StartRoutine(PostScoreRoutine());
}

// Posts the score and decides what follows from the answer. If the first post is refused, the
// second refused and the third accepted, the lists are fetched after the first and the third, and
// the retries stop there.
Routine PageAchievement::PostScoreRoutine() {
    bool accepted = false;
    co_await ScoreClient::PostScore(accepted);
    // Has to be taken before postEnded is set below, or no answer would ever count as the first.
    const bool firstAnswer = !postEnded;
    statusPost = accepted;
    postEnded = true;
    if (!accepted) Invoke("PostScore", retryPostSeconds);
    // The lists go out as soon as the first answer came, whatever it was, and again when a retried post
    // got through, so that the player's row is there too.
    if (firstAnswer || accepted) PostScoreWorld();
}

// Does nothing before a post has been answered or when the page has been closed in the meantime.
void PageAchievement::PostScoreWorld() {
    if (postEnded && isOpen()) FetchLists();
}

void PageAchievement::FetchLists() {
    for (ScoreList list : kServerLists)
        StartRoutine(GetList(list));
}

// Fetches one list and shows the outcome in its tab. The three routines run side by side and each
// touches its own tab, so their replies may arrive in any order. Rows are shown whatever state the
// tab is in by then, which lets a late reply replace the offline message.
Routine PageAchievement::GetList(ScoreList list) {
    ScoreListReply reply;
    co_await ScoreClient::GetList(list, reply);
    const std::vector<ScoreRow> rows = ScoreClient::ParseList(reply.text);
    // Looked up after the wait, so the check below sees whether the tab has a list now, not when
    // the request was sent.
    const Tab tab = TabOf(list);
    if (!rows.empty()) {
        ShowList(tab, rows);
    } else if (!tab.panelTop) {
        // A list shown before stays; without one the tab says why it has none.
        ShowState(tab, reply.answered ? ListState::empty : ListState::offline);
    }
}

// Hands the rows to ScoreListPanel together with the tab's template, container and picture slots.
// A missing point object places the panel at the container's origin. The loading panel is hidden
// only when Show reports success, so a list that could not be built doesn't leave the tab blank.
void PageAchievement::ShowList(Tab tab, const std::vector<ScoreRow>& rows) {
    const GameObject* point = tab.pointList.Get();
    const ScoreListPanel panel{tab.listTemp.Get(), tab.parentList.Get(),
                               point ? point->transform.localPosition : Vector3{}, tab.panelTop, tab.avatars};
    if (panel.Show(*this, rows, isOpen())) SetShown(tab.panelLoading.Get(), false);
}

// The tabs.

void PageAchievement::ShowOnlyTab(const Ref<GameObject>& shown) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Shows the container equal to the one passed in and hides the rest, so the argument has to be
    // one of these four; any other would hide them all.
    for (const Ref<GameObject>& tab :
         {parentListFriend, parentListCountry, parentListWorld, parentListMultiplayer})
        SetShown(tab.Get(), tab == shown);
}

void PageAchievement::ButtonTopFacebookClick() {
    ShowOnlyTab(parentListFriend);
}

void PageAchievement::ButtonTopCountryClick() {
    ShowOnlyTab(parentListCountry);
}

void PageAchievement::ButtonTopWorldClick() {
    ShowOnlyTab(parentListWorld);
}

void PageAchievement::ButtonTopMultiplayerClick() {
    ShowOnlyTab(parentListMultiplayer);
}

// The social tab.

void PageAchievement::ButtonLoginFacebook() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Nothing waits for the login here: PostScoreFacebook checks every second and carries on once
    // the player is logged in.
    if (FacebookController* controller = FacebookController::Current()) controller->FBlogin();
}

// Tries again each second until the player is logged in, then fills the player's own friends row
// and posts the score, after which it no longer schedules itself. The picture held by the
// controller is preferred to the one in Modules; with neither, the image keeps what it shows.
void PageAchievement::PostScoreFacebook() {
    FacebookController* controller = FacebookController::Current();
    if (!controller || !controller->IsLoggedIn()) {
        Invoke("PostScoreFacebook", 1);
        return;
    }
    if (Image* avatar = fbAvatar.Get()) {
        if (controller->myAvatar)
            avatar->SetSprite(controller->myAvatar);
        else if (!Modules::fbMyAvatar.empty())
            avatar->SetSprite(Modules::fbMyAvatar);
    }
    if (Text* name = fbName.Get()) name->text = Modules::fbName;
    if (Text* best = fbScore.Get()) best->text = Rounded(Modules::totalScore);
    if (Text* index = fbIndex.Get()) index->text = "1";
    controller->PostScore(true);
}

// Repeats each second until a controller exists and its GetScoresOncePosted returns true, which
// ends the chain.
void PageAchievement::GetScoreFacebook() {
    FacebookController* controller = FacebookController::Current();
    if (!controller || !controller->GetScoresOncePosted()) Invoke("GetScoreFacebook", 1);
}

// Called every second while the page is open, and moves the friends panel into its tab once the
// controller has both a panel and isGetDone set. The panel stays referenced by the controller,
// which is how the next CallStart finds and destroys it.
void PageAchievement::GetBoardScoreFacebook() {
    FacebookController* controller = FacebookController::Current();
    GameObject* friends = controller ? controller->panelGetInfo.Get() : nullptr;
    if (!friends || !controller->isGetDone) return;
    friends->SetParent(parentListFriend.Get(), false);
    // Placed after the change of parent, because a local position is relative to the parent.
    if (GameObject* point = pointListFriend.Get())
        friends->transform.localPosition = point->transform.localPosition;
    friends->SetActive(true);
    SetShown(panelFBLogin.Get(), false);
    SetShown(panelLoadingA.Get(), false);
    // Marks the answer as used, so the following ticks return early instead of placing the panel
    // again.
    controller->isGetDone = false;
}

// Double coins.

void PageAchievement::SetDoubleCoinLook(bool blinkA, bool clickable) {
    // Sets the image, its child labels and the clickability together. The interactable flag is
    // more than a look: CallReward reads it to tell whether the offer still stands.
    GameObject* button = doubleCoin.Get();
    if (!button) return;
    if (auto* image = button->GetComponent<Image>())
        image->color = blinkA ? colorBlinkCoinA : colorBlinkCoinB;
    for (GameObject* child : button->children())
        if (auto* label = child->GetComponent<Text>())
            label->color = blinkA ? colorBlinkTextA : colorBlinkTextB;
    if (auto* press = button->GetComponent<Button>()) press->interactable = clickable;
}

// Switches to the other colour pair and calls itself again after half a second, so a full cycle
// takes one second. The image's own colour is the only memory of which pair is showing, so
// colorBlinkCoinA and colorBlinkCoinB must differ for the blinking to alternate. Without an image
// the chain ends.
void PageAchievement::BlinkDoubleCoin() {
    GameObject* button = doubleCoin.Get();
    auto* image = button ? button->GetComponent<Image>() : nullptr;
    auto* press = button ? button->GetComponent<Button>() : nullptr;
    if (!image) return;
    SetDoubleCoinLook(!(image->color == colorBlinkCoinA), press && press->interactable);
    Invoke("BlinkDoubleCoin", 0.5);
}

void PageAchievement::DoubleCoins() {
    Modules::itemBonusViewAds = "DoubleCoins";
    if (!ADSController::Instance) return;
    // The answer to the video request may come after this page is gone, so the callback holds a
    // Ref and checks it instead of capturing the bare pointer.
    Ref<PageAchievement> self = this;
    ADSController::Instance->RequestRewardBasedVideo(true, [self](bool watched) {
        if (PageAchievement* page = self.Get()) page->CallReward(watched);
    });
}

// Pays the doubled coins after the video. Nothing is paid if it wasn't watched, the page is closed
// or the button is no longer clickable. The total gains the run's coins once more while the label
// counts to twice the run: with a total of 500 and 40 from the run, the total becomes 540 and the
// label 80.
void PageAchievement::CallReward(bool obj) {
    GameObject* button = doubleCoin.Get();
    auto* press = button ? button->GetComponent<Button>() : nullptr;
    // Paid once a run: the offer ends with its reward.
    if (!obj || !isOpen() || !press || !press->interactable) return;
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    if (Text* total = textCoin.Get()) total->text = std::to_string(Modules::totalCoin);
    if (EffectUpScore* up = textHighCoin.Get()) up->StartEffect(static_cast<float>(Modules::coinPlayer * 2));
    // Remembers the payment for later visits, where CallStart would otherwise make the offer
    // again; the line below ends it for the present one.
    coinsDoubled = true;
    SetDoubleCoinLook(true, false);
    CancelInvoke("BlinkDoubleCoin");
}

// Leaving.

void PageAchievement::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    // Set before the game is reset or checked below. It is what separates this way out from the
    // home button, which leaves the flag alone.
    Modules::autoTapPlay = true;
    SetShown(Modules::containMainGame.Get(), true);
    SetShown(Modules::containAchievement.Get(), false);
    PageMainGame* page = PageMainGame::OnMainCamera();
    if (!page) return;
    // A finished run has to be reset before playing again; otherwise the game is already waiting
    // on the main page.
    if (Modules::statusGame == StatusGame::over)
        page->ResetGame();
    else
        page->CheckTapNow();
}

void PageAchievement::ButtonGoHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    SetShown(Modules::containMainGame.Get(), true);
    SetShown(Modules::containAchievement.Get(), false);
    // Unless a run has just ended, going home merely swaps the pages and leaves the game's state
    // as it is.
    if (Modules::statusGame != StatusGame::over) return;
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ResetGame();
}

void PageAchievement::ButtonShopClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    SetShown(Modules::containShopItem.Get(), true);
    SetShown(Modules::containAchievement.Get(), false);
    // Showing the container is followed by an explicit CallStart on its page. Here statusGame is
    // not touched, so coming back from the shop after a run shows that run's result again.
    CallOnChild(Modules::containShopItem.Get(), "MainCamera", "PageShopItems", "CallStart");
}

}  // namespace vantrek
