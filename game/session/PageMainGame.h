#pragma once

#include <optional>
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
    // The menu counters' "+n" pop-ups: where each shows, the label it updates, the stock last shown.
    Ref<GameObject> parentSkis, parentKey;
    Ref<Text> textSkis, textKey;
    int oldValueSkis = 0, oldValueKeys = 0;
    // Panels, boxes, effects and item models handed to the session.
    Ref<GameObject> containMesItems, containButtonBuy, containEffectAddPoint, panelShowEatItems,
        panelEffectAddPoint, panelHighScoreNow, panelGameGuide, panelMissions, panelChallenge, panelBonus,
        panelCrackGlass, panelFakeCity, panelBGEffectBonus, panelTextEffectBonus, parSpeedFly, parReborn,
        parSkisCollider, mesSaveMeBox, mesNotEnoughKey, bonusFirstBox;
    Ref<GameObject> itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
    // Dialogs.
    Ref<GameObject> mesSetting, mesPauseGame, mesCountTime, getSkisBox, getKeysBox, missionsBox, challengeBox,
        listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox, findOpponentsBox,
        resultOnlineBox;
    // What the online button opens: quick match or the room lobby.
    Ref<GameObject> onlineChoiceBox;
    Ref<GameObject> buttonPause;
    // The template of a run-start item button.
    Ref<GameObject> panelShowBuyItems;
    // The menu scene: the chaser and the police car with where they stand (over the ground of the
    // saved track position), the camera rig, and what was created from them.
    Ref<GameObject> enemyLeft;
    Vector3 pointStartEnemyLeft{};
    Ref<GameObject> policeCar;
    Vector3 pointPoliceCar{};
    Ref<GameObject> parentCam;
    Ref<GameObject> createEnemyLeft;
    Ref<GameObject> carPolice;

    // Swipes.
    Vector2 startPos{};
    Vector2 oldTap{-1000, -1000};
    double timeOldTap = 0;  // game time of the tap held in oldTap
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

    // The opponent to beat: how many times a second the list is awaited at a run's start.
    int maxTime = 5;
    int Runtime = 0;

    // Labels in the current language.
    Ref<Text> textTapToPlay, textButMission, textButChallenge, textButUpVideo, textButTopRun, textButHero,
        textButShop, textButOnline, textButShare, textButInvite, textButApply, textButCancel,
        textFindOpponents, textTitleBonusFirst, textContentBonusFirst, textButtonBonusFirst, textNoteGetFree;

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
    // The menu scene and the intro (PageMainGame.Characters.cpp).
    void CreateCharacters();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void HideCarPolice();
    // The rating prompt, by the rule of RatePrompt; the moment it last opened is kept under this record.
    static constexpr const char* kRateShownRecord = "RateShown";
    static std::optional<double> SecondsSinceRateShown();
    void ShowRateBox();

    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys();
    void CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton, int totalTime,
                           const std::string& codeItem);
    void ShowMissionsChallenge();
    // The menu counters (PageMainGame.Counters.cpp): every 2 s in the menu, a stock that grew since it
    // was last shown pops up as "+n" and its label follows 0.3 s later; one that fell is shown at once.
    void EffectAddSkisKeys();
    void ShowStockChange(int stock, int& shown, GameObject* anchor, const char* updateLabel);
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    // The opponent to beat (PageMainGame.Opponent.cpp).
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();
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
    // Share: at once when the reward is owned, else through the share offer. Invite: through the offer
    // while invitations still pay, else at once and unpaid.
    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    bool CheckNoMessageShow() const;
    void ChangeAllLanguage();

    // How much the sensitivity setting (0..100, 50 neutral) changes the swipe lengths.
    static float SwipeAdjustment(int sensitivity);

    // The page on the scene's main camera, or null.
    static PageMainGame* OnMainCamera();

  private:
    Routine LoadImage(std::string url);
    void RemoveCharacter();
    GameObject* CreateHero();
    void PlacePoliceCar(float ground);
    void CreateChaser(float ground);
    void RunIntro();
    void EndIntro();
    // Opens a page in place of the main page, or a dialog over it, after the button sound.
    void OpenPage(const Ref<GameObject>& page, std::string_view component);
    void OpenBox(const Ref<GameObject>& box, std::string_view component, const std::string& fill);
    // The mission and challenge dialogs' controllers sit on what holds the dialog, which stays on while
    // a dialog is closed, so that a fetch it started goes on.
    static GameObject* DialogHolder(const Ref<GameObject>& box);
    // The character's move by name, so the page works with whichever character the scene holds.
    static void MoveCharacter(const std::string& method, bool fresh);
};

}  // namespace vantrek
