/*
 * Takes the game from the menu through the intro into a run, and turns presses and swipes into
 * moves of the character. ResetGame rebuilds the menu and the characters; ClickPlayGame leaves the
 * menu, StartMainGame begins the intro, Update advances it frame by frame and EndIntro switches to
 * play. Modules::statusGame, which goes from menu to start to play, decides what the back key, a
 * lost focus and the rating box may do. Awake copies the page's references into Modules, where the
 * rest of the game shares them.
 */
#include "game/session/PageMainGame.h"

#include <cmath>
#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/localisation/LanguageLabel.h"
#include "game/online/MessageInviteFB.h"
#include "game/persistence/DeviceFacts.h"
#include "game/session/ButtonItemBuy.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/RatePrompt.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(PageMainGame);

void PageMainGame::Reflect(ClassBuilder<PageMainGame>& t) {
// The field list is a macro that applies X to each name. One word yields both the registered
// string and the member pointer, so the two cannot drift apart; a new field of this kind needs one
// more line in the list.
#define VANTREK_PAGE_FIELD(name) t.Field(#name, &PageMainGame::name);
#define VANTREK_PAGE_FIELDS(X) \
    X(containMainGame)         \
    X(containHeroConstruct)    \
    X(containAchievement)      \
    X(containShopItem)         \
    X(containHighScore)        \
    X(containOpenBox)          \
    X(containUIMenu)           \
    X(containUIPlay)           \
    X(textTotalSkis)           \
    X(textTotalKeys)           \
    X(textCoinPlay)            \
    X(textScorePlay)           \
    X(textXPointPlay)          \
    X(textHighScore)           \
    X(textNeedKeys)            \
    X(textTotalKeySave)        \
    X(parentSkis)              \
    X(parentKey)               \
    X(textSkis)                \
    X(textKey)                 \
    X(oldValueSkis)            \
    X(oldValueKeys)            \
    X(containMesItems)         \
    X(containButtonBuy)        \
    X(containEffectAddPoint)   \
    X(panelShowEatItems)       \
    X(panelEffectAddPoint)     \
    X(panelHighScoreNow)       \
    X(panelGameGuide)          \
    X(panelMissions)           \
    X(panelChallenge)          \
    X(panelBonus)              \
    X(panelCrackGlass)         \
    X(panelFakeCity)           \
    X(panelBGEffectBonus)      \
    X(panelTextEffectBonus)    \
    X(parSpeedFly)             \
    X(parReborn)               \
    X(parSkisCollider)         \
    X(itemShoeLeft)            \
    X(itemShoeRight)           \
    X(itemMagnet)              \
    X(itemRocket)              \
    X(itemCable)               \
    X(mesSaveMeBox)            \
    X(mesNotEnoughKey)         \
    X(bonusFirstBox)           \
    X(mesSetting)              \
    X(mesPauseGame)            \
    X(mesCountTime)            \
    X(getSkisBox)              \
    X(getKeysBox)              \
    X(missionsBox)             \
    X(challengeBox)            \
    X(listLanguageBox)         \
    X(rateBox)                 \
    X(shareFBBox)              \
    X(inviteFBBox)             \
    X(networkBox)              \
    X(roomBox)                 \
    X(findOpponentsBox)        \
    X(resultOnlineBox)         \
    X(onlineChoiceBox)         \
    X(buttonPause)             \
    X(panelShowBuyItems)       \
    X(enemyLeft)               \
    X(pointStartEnemyLeft)     \
    X(policeCar)               \
    X(pointPoliceCar)          \
    X(startPos)                \
    X(oldTap)                  \
    X(minSwipeDistX)           \
    X(minSwipeDistY)           \
    X(originSwipeDistX)        \
    X(originSwipeDistY)        \
    X(firstSwipe)              \
    X(oldSwipe)                \
    X(mesAniStart)             \
    X(timeAniStart)            \
    X(runTimeAniStart)         \
    X(pointHeroTarget)         \
    X(pointEnemyLeftTarget)    \
    X(maxTime)                 \
    X(Runtime)                 \
    X(textTapToPlay)           \
    X(textButMission)          \
    X(textButChallenge)        \
    X(textButTopRun)           \
    X(textButHero)             \
    X(textButShop)             \
    X(textButOnline)           \
    X(textButShare)            \
    X(textButInvite)           \
    X(textButApply)            \
    X(textButCancel)           \
    X(textTitleBonusFirst)     \
    X(textContentBonusFirst)   \
    X(textButtonBonusFirst)
    VANTREK_PAGE_FIELDS(VANTREK_PAGE_FIELD)
#undef VANTREK_PAGE_FIELDS
#undef VANTREK_PAGE_FIELD
    t.Field("textButUpVideo", &PageMainGame::textButUpVideo,
            Optional{"the pause box and the continue offer fill their own video captions"});
    t.Field("textFindOpponents", &PageMainGame::textFindOpponents,
            Optional{"the quick-match box fills its own title"});
    t.Field("textNoteGetFree", &PageMainGame::textNoteGetFree,
            Optional{"each free-reward box explains itself (CooldownReward.textInfo)"});
    t.Field("parentCam", &PageMainGame::parentCam,
            Optional{"a rig that lifts the camera with the saved ground; the main scene's camera is a root "
                     "whose menu pose the MainPage machine writes"})
        .Field("createEnemyLeft", &PageMainGame::createEnemyLeft, Optional{"made by every menu reset"})
        .Field("carPolice", &PageMainGame::carPolice, Optional{"made by every menu reset"});
    // The names that this file passes to Invoke are all registered here under the same strings.
    // Renaming such a method means changing its Invoke call and this entry together.
    t.Method("InputButtonDown", &PageMainGame::InputButtonDown)
        .Method("InputButtonStay", &PageMainGame::InputButtonStay)
        .Method("InputButtonUp", &PageMainGame::InputButtonUp)
        .Method("ResetDoubleTap", &PageMainGame::ResetDoubleTap)
        .Method("ResetGame", &PageMainGame::ResetGame)
        .Method("CheckTapNow", &PageMainGame::CheckTapNow)
        .Method("ClickPlayGame", &PageMainGame::ClickPlayGame)
        .Method("StartMainGame", &PageMainGame::StartMainGame)
        .Method("ShowRateBox", &PageMainGame::ShowRateBox)
        .Method("CreateCharacters", &PageMainGame::CreateCharacters)
        .Method("SetupCharacterStart", &PageMainGame::SetupCharacterStart)
        .Method("SetupCharacterPlay", &PageMainGame::SetupCharacterPlay)
        .Method("HideCarPolice", &PageMainGame::HideCarPolice)
        .Method("ButtonRankingClick", &PageMainGame::ButtonRankingClick)
        .Method("ButtonHeroClick", &PageMainGame::ButtonHeroClick)
        .Method("ButtonShopClick", &PageMainGame::ButtonShopClick)
        .Method("ButtonOnlineClick", &PageMainGame::ButtonOnlineClick)
        .Method("ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick)
        .Method("ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick)
        .Method("ButtonMissionsClick", &PageMainGame::ButtonMissionsClick)
        .Method("ButtonChallengeClick", &PageMainGame::ButtonChallengeClick)
        .Method("ButtonShareFacebook", &PageMainGame::ButtonShareFacebook)
        .Method("ButtonInviteFacebook", &PageMainGame::ButtonInviteFacebook)
        .Method("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick)
        .Method("OnFocusLost", &PageMainGame::OnFocusLost)
        .Method("CreateButtonItemBuys", &PageMainGame::CreateButtonItemBuys)
        .Method("ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys)
        .Method("ShowMissionsChallenge", &PageMainGame::ShowMissionsChallenge)
        .Method("EffectAddSkisKeys", &PageMainGame::EffectAddSkisKeys)
        .Method("UpdateNewTotalSkis", &PageMainGame::UpdateNewTotalSkis)
        .Method("UpdateNewTotalKey", &PageMainGame::UpdateNewTotalKey)
        .Method("AudoHideChallenge", &PageMainGame::AudoHideChallenge)
        .Method("CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy)
        .Method("UpdateAvatarEnemy", &PageMainGame::UpdateAvatarEnemy)
        .Method("ButtonSettingClick", &PageMainGame::ButtonSettingClick)
        .Method("UpdateKeys", &PageMainGame::UpdateKeys)
        .Method("UpdateNeedKeys", &PageMainGame::UpdateNeedKeys)
        .Method("CheckNoMessageShow", &PageMainGame::CheckNoMessageShow)
        .Method("ChangeAllLanguage", &PageMainGame::ChangeAllLanguage);
}

// Gives null when there is no current world, no object tagged MainCamera or no page on that
// object, so callers have to check.
PageMainGame* PageMainGame::OnMainCamera() {
    World* world = World::Current();
    GameObject* camera = world ? world->FindWithTag("MainCamera") : nullptr;
    return camera ? camera->GetComponent<PageMainGame>() : nullptr;
}

// Turns a sensitivity into a change of the swipe distance: 50 gives 0, 20 gives 6 and 80 gives -6,
// so a higher sensitivity asks for a shorter swipe. Steps of one may round to the same result: 48
// gives 0.4, which becomes 0, and 47 gives 0.6, which becomes 1.
float PageMainGame::SwipeAdjustment(int sensitivity) {
    // Rounded half to even, as the default rounding mode does.
    return std::nearbyint(((50.0f - static_cast<float>(sensitivity)) / 10.0f) * 2.0f);
}

void Modules::UpdateValueSensitivity() {
    PageMainGame* page = PageMainGame::OnMainCamera();
    if (!page) return;
    const float d = PageMainGame::SwipeAdjustment(valueSensitivity);
    // Counted from the origin distance, not the present one, so repeated changes do not add up.
    // With an origin of 30, sensitivity 20 gives 36, and a later 80 gives 24 instead of 30.
    page->minSwipeDistX = page->originSwipeDistX + d;
    page->minSwipeDistY = page->originSwipeDistY + d;
}

void PageMainGame::Awake() {
    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
    Modules::textCoinPlay = textCoinPlay;
    Modules::textScorePlay = textScorePlay;
    Modules::textXPointPlay = textXPointPlay;
    Modules::textHighScore = textHighScore;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::panelShowEatItems = panelShowEatItems;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    Modules::panelFakeCity = panelFakeCity;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::parSpeedFly = parSpeedFly;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
    // The distances as loaded are kept before the adjustment below overwrites them, because
    // UpdateValueSensitivity starts from them each time.
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
    // The scene is still being built, so the page takes the sensitivity itself rather than being
    // looked up on the main camera.
    const float d = SwipeAdjustment(Modules::valueSensitivity);
    minSwipeDistX = originSwipeDistX + d;
    minSwipeDistY = originSwipeDistY + d;
    ChangeAllLanguage();
}

void PageMainGame::Start() {
    // Looks for changed stocks every two seconds. The call can stay scheduled during a run, since
    // EffectAddSkisKeys returns at once outside the menu.
    InvokeRepeating("EffectAddSkisKeys", 2, 2);
    ResetGame();
}

void PageMainGame::Update() {
    // While time stands still the press is dropped, so a finger held down across a pause cannot
    // complete its swipe afterwards. The back key and the intro are skipped too.
    if (Time::timeScale() == 0) {
        InputButtonUp();
        return;
    }
    // Menu, intro and paused time do not count: the first two have another status, and a pause has
    // returned above.
    if (Modules::statusGame == StatusGame::play) Modules::secondsPlayedSinceInterstitial += Time::deltaTime();
    // Another page in front (the leaderboard, the shop, the characters) takes the back key itself.
    const bool shown = !containMainGame || containMainGame->activeSelf();
    // In the start status neither branch below applies, so the key does nothing during the intro.
    if (Input::GetKeyDown(Input::kBackKey) && shown && CheckNoMessageShow()) {
        if (Modules::statusGame == StatusGame::play)
            ButtonPauseGameClick();
        else if (Modules::statusGame == StatusGame::menu)
            ButtonSettingClick();
    }
    if (mesAniStart) RunIntro();
}

// Moves the character and the chaser towards the places SetupCharacterStart chose. The end is
// tested before the step, so a length of zero ends the intro on the first call.
void PageMainGame::RunIntro() {
    if (runTimeAniStart >= timeAniStart) {
        EndIntro();
        return;
    }
    // Both move at 7.5 units a second: a frame of 0.02 s gives a step of 0.15.
    const float step = 7.5f * Time::deltaTime();
    if (GameObject* character = Modules::mainCharacter.Get())
        character->transform.SetPosition(
            Vector3::MoveTowards(character->transform.position(), pointHeroTarget, step));
    if (GameObject* chaser = createEnemyLeft.Get())
        chaser->transform.SetPosition(
            Vector3::MoveTowards(chaser->transform.position(), pointEnemyLeftTarget, step));
    runTimeAniStart += Time::deltaTime();
}

void PageMainGame::EndIntro() {
    // Cleared first, or Update would run the intro again in the next frame.
    mesAniStart = false;
    // The intro ends by time, not by distance, so the character may still be short of its place
    // and is put there exactly.
    if (GameObject* character = Modules::mainCharacter.Get())
        character->transform.SetPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    SetShown(containUIPlay.Get(), true);
    // A race cannot be paused; ButtonPauseGameClick refuses it as well, for the ways in that do
    // not use this button.
    CallOn(buttonPause.Get(), "ButtonStatus", Modules::startViewOnline ? "Disable" : "Enable");
    CreateButtonItemBuys();
    SetupCharacterPlay();
    // CheckAvatarEnemy may call itself again each second while the opponents' list is still empty.
    Invoke("CheckAvatarEnemy", 1);
    // Both panels start hidden, because ShowMissionsChallenge shows just those that have something
    // to say and the guide's branch does not call it.
    SetShown(panelMissions.Get(), false);
    SetShown(panelChallenge.Get(), false);
    if (Modules::gameGuide == "YES") {
        // A race takes no guide: it marks the guide as done and returns, so the mission and
        // challenge panels stay hidden in this run too.
        if (Modules::startViewOnline) {
            Modules::gameGuide = "NO";
            return;
        }
        Modules::SetAllowHoverbike(false);
        GameObject* guide = panelGameGuide.Get();
        SetShown(guide, true);
        if (GameObject* text = guide ? guide->FindDeep("TextGuide") : nullptr)
            LanguageLabel::Title(text->GetComponent<Text>(), AllLanguages::playSwipeLeft);
        Modules::distanceEnemy = 2;
    } else {
        ShowMissionsChallenge();
    }
}

// Adds one button for each of the two stocks that is above zero. It does not remove earlier
// buttons.
void PageMainGame::CreateButtonItemBuys() {
    // With a head start it stands at the bottom and the booster above it; alone, the booster takes the
    // bottom place.
    const float boosterY = Modules::totalHeadStart > 0 ? 120.0f : 0.0f;
    if (Modules::totalHeadStart >= 1)
        CallButtonItemBuy(0, 0, Modules::iconHeadStart, Modules::totalHeadStart, "headStart");
    if (Modules::totalScoreBooster >= 1)
        CallButtonItemBuy(0, boosterY, Modules::iconScoreBooster, Modules::totalScoreBooster, "scoreBooster");
    // Runs whether or not a button was made, so it takes effect on each rebuild as well.
    Modules::SetAllowHoverbike(false);
}

// Clears the holder before filling it from the present totals; without that a second set of
// buttons would lie over the first.
void PageMainGame::ReCreateButtonItemBuys() {
    if (GameObject* buttons = containButtonBuy.Get())
        for (GameObject* button : buttons->children())
            world().Destroy(button);
    CreateButtonItemBuys();
}

// Builds one button from the template and fills it before its opening trigger fires. Without a
// template or a holder nothing is made, and a template lacking Icon or Number still gives a
// button.
void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton, int totalTime,
                                     const std::string& codeItem) {
    const GameObject* model = panelShowBuyItems.Get();
    GameObject* parent = containButtonBuy.Get();
    if (!model || !parent) return;
    GameObject* button = world().Instantiate(*model, parent, Vector3{pointX, pointY, 0}, false);
    button->SetActive(true);
    // The code is written twice: as the object's name and, where the button has a ButtonItemBuy,
    // in that component.
    button->name = codeItem;
    if (auto* item = button->GetComponent<ButtonItemBuy>()) item->codeItem = codeItem;
    if (GameObject* icon = button->FindDeep("Icon"))
        if (auto* image = icon->GetComponent<Image>(); image && !iconButton.empty())
            image->SetSprite(iconButton);
    // The number is the stock at this moment; ReCreateButtonItemBuys is the way here to show a
    // changed one.
    if (GameObject* number = button->FindDeep("Number"))
        if (auto* label = number->GetComponent<Text>()) label->text = std::to_string(totalTime);
    FireTrigger(button, "TriOpen");
}

void PageMainGame::ShowMissionsChallenge() {
    // The panels are filled for this run before they show: its mission's icon and count from 0, the
    // challenge's word. A mission without a count to reach ("0/0") says nothing and stays hidden.
    if (!Modules::dataMissionsUse.empty() && Modules::totalItemMissions > 0) {
        Modules::UpdateValueMissions();
        SetShown(panelMissions.Get(), true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        SetShown(panelChallenge.Get(), true);
        // The challenge goes away again after two seconds, while the mission panel is left
        // standing.
        Invoke("AudoHideChallenge", 2);
    }
}

// The spelling must match the string given to Invoke and the one registered in Reflect.
void PageMainGame::AudoHideChallenge() {
    SetShown(panelChallenge.Get(), false);
}

// Calls a move on the hero's controller by name. The flag fresh is true when no swipe has been
// recorded since the last release.
void PageMainGame::MoveCharacter(const std::string& method, bool fresh) {
    CallOn(Modules::mainCharacter.Get(), "HeroController", method, {fresh});
}

// Records where a press begins and recognises a double tap, which calls UseSkis on the hero. A
// press counts as the second tap if it is near enough to the last one and soon enough after it;
// otherwise it becomes the first tap of a new pair.
void PageMainGame::InputButtonDown() {
    const Vector2 p = Input::pointerPosition();
    // The reach is given for a screen 480 wide and grows with the width: 40 becomes 80 pixels at
    // 960.
    const float tapReach = doubleTapDistance * static_cast<float>(Screen::width()) / 480.0f;
    // The reset of a pair falls due after the input of its frame: the time itself decides.
    const double now = world().clock().time;
    if ((p - oldTap).magnitude() > tapReach || Clock::Reached(timeOldTap + doubleTapTime, now)) {
        oldTap = p;
        timeOldTap = now;
        Invoke("ResetDoubleTap", doubleTapTime);
    } else {
        CallOn(Modules::mainCharacter.Get(), "HeroController", "UseSkis");
        // Puts the last tap far off the screen so that a third quick tap does not pair with the
        // second: a press at (100, 100) is about 1556 pixels away from there.
        oldTap = {-1000, -1000};
    }
    // Set for the second tap as well, so a double tap can run on into a swipe.
    startPos = p;
    firstSwipe = true;
}

void PageMainGame::InputButtonStay() {
    // One press gives at most one move. Until the finger has gone far enough the flag stays up and
    // the next call measures again from startPos.
    if (!firstSwipe) return;
    const Vector2 p = Input::pointerPosition();
    const float dx = std::abs(p.x - startPos.x);
    const float dy = std::abs(p.y - startPos.y);
    // Read before oldSwipe is overwritten below, or it would be false every time.
    const bool fresh = oldSwipe.empty();
    // The longer direction wins, and a tie counts as vertical: 60 across and 60 up is a swipe up.
    if (dx > dy) {
        // The distance is scaled from a width of 480: 20 becomes 45 pixels at 1080, and exactly 45
        // is not yet enough.
        if (dx <= minSwipeDistX * static_cast<float>(Screen::width()) / 480.0f) return;
        oldSwipe = p.x > startPos.x ? "right" : "left";
        MoveCharacter(p.x > startPos.x ? "MoveRight" : "MoveLeft", fresh);
    } else {
        // Vertical swipes scale with the height, from 800, so the two distances differ in pixels
        // on a tall screen. A larger y counts as up.
        if (dy <= minSwipeDistY * static_cast<float>(Screen::height()) / 800.0f) return;
        oldSwipe = p.y > startPos.y ? "up" : "down";
        MoveCharacter(p.y > startPos.y ? "MoveUp" : "MoveDown", fresh);
    }
    firstSwipe = false;
}

// Ends the press and forgets the last swipe, which makes the next one fresh. Update also calls it
// in each frame in which time stands still.
void PageMainGame::InputButtonUp() {
    oldSwipe.clear();
    firstSwipe = false;
}

// Due doubleTapTime after a first tap. InputButtonDown compares the times itself too, so a late
// reset does not let a slow pair through.
void PageMainGame::ResetDoubleTap() {
    oldTap = {-1000, -1000};
}

// Brings the menu back from any state: first the panels, pages and labels, then the shared state,
// the track, the camera and the fog, and last the characters.
void PageMainGame::ResetGame() {
    CallOn(World::Current()->Find("/ADSController"), "ADSController", "RequestInterstitial", {false});
    SetShown(parSpeedFly.Get(), false);
    SetShown(rateBox.Get(), false);
    SetShown(containUIMenu.Get(), true);
    SetShown(containUIPlay.Get(), false);
    if (Text* coins = textCoinPlay.Get()) coins->text = "0";
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &transform());
    FireTrigger(&gameObject(), "TriReset");
    if (auto* machine = gameObject().GetComponent<Animator>()) machine->SetEnabled(true);
    SetShown(containMainGame.Get(), true);
    for (const Ref<GameObject>& page :
         {containHeroConstruct, containAchievement, containShopItem, containHighScore, containOpenBox})
        SetShown(page.Get(), false);
    // The controllers sit on the parents of their boxes, hence DialogHolder.
    CallOn(DialogHolder(missionsBox), "MissionsController", "StartShowMessage", {false});
    CallOn(DialogHolder(challengeBox), "ChallengeController", "StartShowMessage", {false});
    if (Text* skis = textTotalSkis.Get()) skis->text = std::to_string(Modules::totalSkis);
    if (Text* keys = textTotalKeys.Get()) keys->text = std::to_string(Modules::totalKey);
    Modules::ResetGame();
    // The track is reset before CreateCharacters, because PlacePoliceCar hangs the car on the
    // track's front segment.
    CallOn(&gameObject(), "TerrainController", "ResetTerrain");
    CallOn(&gameObject(), "CameraController", "CallStart");
    CallOn(&gameObject(), "ChangeHeightFog", "ResetValue");
    if (Component* fog = gameObject().GetComponent("ChangeHeightFog")) fog->SetEnabled(false);
    CreateCharacters();
    // Comes last, since it may go straight on into play and needs the menu and the characters
    // finished.
    CheckTapNow();
}

void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        // Cleared before the click so that it works once; otherwise each later reset would start a
        // run by itself. This path returns without touching newBestSinceMenu, so a new best is not
        // used up by an immediate replay.
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;
    }
    const bool due =
        RatePrompt::Due(Modules::newBestSinceMenu, Modules::clickRate != 0, SecondsSinceRateShown());
    // Used up whether or not the box is due, so one new best is weighed at one menu visit.
    Modules::newBestSinceMenu = false;
    if (due) Invoke("ShowRateBox", 1);
}

// An empty result means that no showing is on record; the Year entry alone stands for the whole
// record. If the present time is earlier than the record, the result is negative.
std::optional<double> PageMainGame::SecondsSinceRateShown() {
    if (!Prefs::HasKey(std::string(kRateShownRecord) + "Year")) return std::nullopt;
    const auto elapsed =
        DeviceFacts::Now().ToSeconds() - Modules::LoadOldDateTime(kRateShownRecord).ToSeconds();
    return static_cast<double>(elapsed.count());
}

void PageMainGame::ShowRateBox() {
    // Everything is checked again because a second has passed since CheckTapNow, in which the
    // player may have opened a box or begun to play.
    if (Modules::statusGame != StatusGame::menu || !CheckNoMessageShow()) return;
    // ClickPlayGame hides the menu's UI but leaves the status at menu until StartMainGame, so the
    // status alone would let the box appear in between.
    if (!containMainGame || !containMainGame->activeSelf() || !containUIMenu || !containUIMenu->activeSelf())
        return;
    GameObject* box = rateBox.Get();
    if (!box) return;
    // The time is saved at the showing, not at the answer, and after the check for the box, so a
    // missing box leaves no record.
    Modules::SaveNewDateTime(kRateShownRecord);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    CallOn(box, "MessageRate", "StartShowMessage");
    box->SetActive(true);
    FireTrigger(box, "TriOpen");
}

// Starts the way out of the menu without changing the status, which StartMainGame does.
// CheckTapNow passes false to leave out the tap sound, as nobody tapped.
void PageMainGame::ClickPlayGame(bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    FireTrigger(&gameObject(), "TriPlay");
    SetShown(rateBox.Get(), false);
    SetShown(containUIMenu.Get(), false);
}

void PageMainGame::StartMainGame() {
    // Set before the intro is prepared. From here until EndIntro the status is neither menu nor
    // play, which keeps the pause and settings boxes from opening through the back key.
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

void PageMainGame::ButtonPauseGameClick() {
    // Stands before the sound, so in a race the button, the back key and a lost focus all pass
    // without any effect.
    if (Modules::startViewOnline) return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    GameObject* box = mesPauseGame.Get();
    if (!box) return;
    box->SetActive(true);
    FireTrigger(box, "TriOpen");
    CallOn(box, "MessagePauseGame", "ShowMessageBox");
}

// Opens the pause box as if the button had been pressed, but just in a running game with no box
// open, so it does not lay a second box over the first.
void PageMainGame::OnFocusLost() {
    if (Modules::statusGame == StatusGame::play && Time::timeScale() != 0 && CheckNoMessageShow())
        ButtonPauseGameClick();
}

void PageMainGame::ButtonSettingClick() {
    OpenBox(mesSetting, "MessageSetting", "StartShowMessage");
}

// Swaps the main page for another one and calls CallStart on the given component of that page's
// own MainCamera child, once the page is shown.
void PageMainGame::OpenPage(const Ref<GameObject>& page, std::string_view component) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Returns before the main page is hidden, so a missing page leaves the player where they were.
    if (!page) return;
    SetShown(containMainGame.Get(), false);
    SetShown(page.Get(), true);
    CallOnChild(page.Get(), "MainCamera", component, "CallStart");
}

// The parent of a box, or null for an unset one. The mission and challenge controllers are found
// there, not on the box.
GameObject* PageMainGame::DialogHolder(const Ref<GameObject>& box) {
    return box ? box->parent() : nullptr;
}

// Shows a box and fires its opening trigger. A non-empty fill names a method of component that is
// called on the box first, so its content is ready when it appears; with an empty fill the
// component is not used.
void PageMainGame::OpenBox(const Ref<GameObject>& box, std::string_view component, const std::string& fill) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (!box) return;
    if (!fill.empty()) CallOn(box.Get(), component, fill);
    SetShown(box.Get(), true);
    FireTrigger(box.Get(), "TriOpen");
}

void PageMainGame::ButtonRankingClick() {
    OpenPage(containAchievement, "PageAchievement");
}

void PageMainGame::ButtonHeroClick() {
    OpenPage(containHeroConstruct, "PageConstructHero");
}

void PageMainGame::ButtonShopClick() {
    OpenPage(containShopItem, "PageShopItems");
}

void PageMainGame::ButtonOnlineClick() {
    OpenBox(onlineChoiceBox, {}, {});
}

void PageMainGame::ButtonSkisMenuClick() {
    OpenBox(getSkisBox, "CooldownSkis", "ShowMessageBox");
}

void PageMainGame::ButtonKeyMenuClick() {
    OpenBox(getKeysBox, "CooldownKey", "ShowMessageBox");
}

void PageMainGame::ButtonMissionsClick() {
    // Called separately because OpenBox would look for the controller on the box itself. It comes
    // first so that the texts are in the right language when the box opens.
    CallOn(DialogHolder(missionsBox), "MissionsController", "UpdateLanguage");
    OpenBox(missionsBox, {}, {});
}

void PageMainGame::ButtonChallengeClick() {
    // The same order as for the missions: the holder's controller refreshes the texts, then the
    // box opens without a fill.
    CallOn(DialogHolder(challengeBox), "ChallengeController", "UpdateLanguage");
    OpenBox(challengeBox, {}, {});
}

void PageMainGame::ButtonShareFacebook() {
    // As long as CheckReceivedFB is false the box comes first; after that the button shares
    // directly. OpenBox plays the button sound itself, so the direct way has to play its own.
    if (!Modules::CheckReceivedFB()) {
        OpenBox(shareFBBox, "MessageShareFB", "StartShowMessage");
        return;
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Modules::ClickShareFB();
}

void PageMainGame::ButtonInviteFacebook() {
    // With coins left to earn the box is opened first; at zero or below the invitation is sent at
    // once.
    if (Modules::coinMaxInvite > 0) {
        OpenBox(inviteFBBox, "MessageInviteFB", "StartShowMessage");
        return;
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    MessageInviteFB::SendInvitation(nullptr);
}

// Writes the key total into textTotalKeySave, a separate label from the menu's textTotalKeys that
// ResetGame fills.
void PageMainGame::UpdateKeys() {
    if (Text* label = textTotalKeySave.Get()) label->text = std::to_string(Modules::totalKey);
}

// Puts the translated words, a space and the number together, so a total of 4 ends in " 4". A
// change of language does not rewrite this text until the next call.
void PageMainGame::UpdateNeedKeys(int total) {
    if (Text* label = textNeedKeys.Get())
        label->text = LanguageLabel::Current(AllLanguages::playKeyNeed) + " " + std::to_string(total);
}

// True when none of the listed boxes is active; an unset box counts as closed. The back key, the
// rating box and OnFocusLost rely on it, so a new box has to join this list or they will act while
// it is open.
bool PageMainGame::CheckNoMessageShow() const {
    for (const Ref<GameObject>& box :
         {mesSetting, mesPauseGame, mesSaveMeBox, mesNotEnoughKey, getSkisBox, getKeysBox, missionsBox,
          challengeBox, listLanguageBox, mesCountTime, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox,
          findOpponentsBox, bonusFirstBox, resultOnlineBox, onlineChoiceBox})
        if (box && box->activeSelf()) return false;
    return true;
}

// Called by Awake and registered by name, so it can be run again after the language changes. It
// writes each caption anew from the current language.
void PageMainGame::ChangeAllLanguage() {
    LanguageLabel::Title(textTapToPlay.Get(), AllLanguages::menuTapToPlay);
    LanguageLabel::Title(textButMission.Get(), AllLanguages::menuMissions);
    LanguageLabel::Title(textButChallenge.Get(), AllLanguages::menuChallenge);
    LanguageLabel::Title(textButUpVideo.Get(), AllLanguages::menuUpVideo);
    LanguageLabel::Title(textButTopRun.Get(), AllLanguages::menuTopRun);
    LanguageLabel::Title(textButHero.Get(), AllLanguages::menuHero);
    LanguageLabel::Title(textButShop.Get(), AllLanguages::menuShop);
    LanguageLabel::Title(textButOnline.Get(), AllLanguages::menuOnline);
    LanguageLabel::Title(textButShare.Get(), AllLanguages::menuShare);
    LanguageLabel::Title(textButInvite.Get(), AllLanguages::menuInvite);
    LanguageLabel::Title(textButApply.Get(), AllLanguages::menuApply);
    LanguageLabel::Title(textButCancel.Get(), AllLanguages::menuCancel);
    LanguageLabel::Title(textFindOpponents.Get(), AllLanguages::menuFindOpponents);
    LanguageLabel::Title(textTitleBonusFirst.Get(), AllLanguages::playBonusTitle);
    LanguageLabel::Body(textContentBonusFirst.Get(), AllLanguages::playBonusContent);
    LanguageLabel::Title(textButtonBonusFirst.Get(), AllLanguages::playBonusButton);
    LanguageLabel::Body(textNoteGetFree.Get(), AllLanguages::menuGetFree);
    // This label gets just its font here, because its text contains a number that UpdateNeedKeys
    // supplies.
    LanguageLabel::TitleFont(textNeedKeys.Get());
}

}  // namespace vantrek
