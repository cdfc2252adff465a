#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The main page, on the main camera: it serves the menu and the run. It hands its scene references to
// the session when it is created, resets to the menu when it starts, turns touches into the
// character's moves (one swipe per touch, the double tap for the hoverboard), and opens the dialogs.
// Touch lengths are in reference pixels of the 480 x 800 layout, scaled to the screen.
//
// JSON: {"type": "PageMainGame", "containMainGame": "Path", ... every field below by name}
class PageMainGame : public Component {
    VANTREK_COMPONENT(PageMainGame)
    static void Reflect(ClassBuilder<PageMainGame>& t);

    // Page containers and the two interfaces.
    Ref<GameObject> containMainGame, containHeroConstruct, containAchievement, containShopItem,
        containHighScore, containOpenBox, containUIMenu, containUIPlay;
    // Counters and head-up labels.
    Ref<Text> textTotalSkis, textTotalKeys, textCoinPlay, textScorePlay, textXPointPlay, textHighScore,
        textNeedKeys, textTotalKeySave;
    // Panels and boxes handed to the session.
    Ref<GameObject> containMesItems, containButtonBuy, panelShowEatItemsLeft, panelShowEatItemsRight,
        panelEffectAddPoint, panelHighScoreNow, panelGameGuide, panelMissions, panelChallenge,
        panelCrackGlass, parSpeedFly, parReborn, mesSaveMeBox, mesNotEnoughKey, bonusFirstBox;
    // Dialogs.
    Ref<GameObject> mesSetting, mesPauseGame, mesCountTime, getSkisBox, getKeysBox, missionsBox, challengeBox,
        listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox, findOpponentsBox,
        resultOnlineBox;
    // What the online button opens: quick match or the room lobby.
    Ref<GameObject> onlineChoiceBox;
    Ref<GameObject> buttonPause;
    // The template of a run-start item button.
    Ref<GameObject> panelShowBuyItems;
    // The chaser shown in the menu and in the run.
    Ref<GameObject> createEnemyLeft;

    // Swipes.
    Vector2 startPos{};
    Vector2 oldTap{-1000, -1000};
    float minSwipeDistX = 50, minSwipeDistY = 50;
    float originSwipeDistX = 50, originSwipeDistY = 50;
    bool firstSwipe = false;
    std::string oldSwipe;

    // The intro from the menu pose to the running pose.
    bool mesAniStart = false;
    float timeAniStart = 1;
    float runTimeAniStart = 0;
    Vector3 pointHeroTarget{};
    Vector3 pointEnemyLeftTarget{};

    // Labels in the current language.
    Ref<Text> textTapToPlay, textButMission, textButChallenge, textButUpVideo, textButTopRun, textButHero,
        textButShop, textButOnline, textButApply, textButCancel, textFindOpponents, textTitleBonusFirst,
        textContentBonusFirst, textButtonBonusFirst, textNoteGetFree;

    static constexpr double doubleTapTime = 0.25;
    static constexpr float doubleTapDistance = 10;

    void Awake() override;
    void Start() override;
    void Update() override;

    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();

    void ResetGame();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void ShowRateBox();

    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys();
    void CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton, int totalTime,
                           const std::string& codeItem);
    void ShowMissionsChallenge();
    void AudoHideChallenge();

    void ButtonPauseGameClick();
    // The window lost the focus: a run pauses as the back key would pause it; nothing else changes.
    void OnFocusLost();
    void ButtonSettingClick();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonOnlineClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    bool CheckNoMessageShow() const;
    void ChangeAllLanguage();

    // How much the sensitivity setting (0..100, 50 neutral) changes the swipe lengths.
    static float SwipeAdjustment(int sensitivity);

    // The page on the scene's main camera, or null.
    static PageMainGame* OnMainCamera();

  private:
    void RunIntro();
    void EndIntro();
    // Opens a page in place of the main page, or a dialog over it, after the button sound.
    void OpenPage(const Ref<GameObject>& page, std::string_view component);
    void OpenBox(const Ref<GameObject>& box, std::string_view component, const std::string& fill);
    // The character's move by name, so the page works with whichever character the scene holds.
    static void MoveCharacter(const std::string& method, bool fresh);
};

}  // namespace vantrek
