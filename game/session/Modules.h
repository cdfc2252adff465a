#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/device/LocalDateTime.h"
#include "engine/services/SocialNetwork.h"
#include "engine/ui/Text.h"
#include "game/session/ListChallengeClass.h"
#include "game/session/ListMissionsClass.h"
#include "game/session/StatusGame.h"
#include "game/session/TypeItems.h"

namespace vantrek {

using TextList = std::vector<std::string>;
using ObjectList = std::vector<Ref<GameObject>>;
using SoundClip = std::shared_ptr<const AudioClip>;
using AudioSourceList = std::vector<Ref<AudioSource>>;

// The session's fields, declared once with their initial values: X(type, name, initial). Each group is
// both declared in Modules and reflected, so content and the simulator reach every field by name.
// Images and fonts are held by name (the UI's sprites and the renderer's fonts are named), sound clips
// as the audio library's clips, labels as their Text.

// Wallet and stock (the saved ones are overwritten by the loader), the session state, the run counters.
#define VANTREK_MODULES_WALLET(X)                      \
    X(int, versionCode, 2)                             \
    X(int, totalKey, 10)                               \
    X(int, totalCoin, 0)                               \
    X(float, totalScore, 100)                          \
    X(int, totalSkis, 5)                               \
    X(int, totalScoreBooster, 0)                       \
    X(int, totalHeadStart, 0)                          \
    X(int, totalMysteryBox, 0)                         \
    X(StatusGame, statusGame, StatusGame::menu)        \
    X(int, coinPlayer, 0)                              \
    X(float, scorePlayer, 0)                           \
    X(int, xPointPlayer, 1)                            \
    X(int, numberXpoint, 1)                            \
    X(int, timeSaveMe, 0)                              \
    X(float, totalScoreNow, 0)                         \
    X(bool, showScorePlay, false)                      \
    X(bool, autoTapPlay, false)                        \
    X(std::string, nextPageOpenBox, "ShowAchievement") \
    X(bool, runGameOverEffect, false)                  \
    X(bool, getPointFirst, false)                      \
    X(bool, runAffterDownBonus, false)                 \
    X(bool, startBonusRoad, false)

// Speeds, power-up flags, power-up durations and their upgrade levels, stock limits.
#define VANTREK_MODULES_POWERUPS(X)             \
    X(float, speedGame, 0.78f)                  \
    X(float, maxSpeedGame, 1.5f)                \
    X(float, moreSpeedAni, 0)                   \
    X(float, maxSpeedAni, 1.75f)                \
    X(float, speedSlowCollider, 0)              \
    X(float, speedAddUseRocket, 2)              \
    X(float, speedAddMoreUse, 1)                \
    X(bool, useSkis, false)                     \
    X(bool, usePower, false)                    \
    X(bool, useMagnet, false)                   \
    X(bool, useRocket, false)                   \
    X(bool, useJumper, false)                   \
    X(bool, useXPoint, false)                   \
    X(bool, useCable, false)                    \
    X(bool, useBonus, false)                    \
    X(Vector2, timeUseSkis, (Vector2{10, 12}))  \
    X(Vector2, timeUsePower, (Vector2{5, 10}))  \
    X(Vector2, timeUseMagnet, (Vector2{5, 10})) \
    X(Vector2, timeUseRocket, (Vector2{5, 10})) \
    X(Vector2, timeUseXPoint, (Vector2{5, 10})) \
    X(Vector2, timeUseCable, (Vector2{5, 10}))  \
    X(int, levelUpgradeSkis, 0)                 \
    X(int, levelUpgradePower, 0)                \
    X(int, levelUpgradeMagnet, 0)               \
    X(int, levelUpgradeRocket, 0)               \
    X(int, levelUpgradeXPoint, 0)               \
    X(int, levelUpgradeCable, 0)                \
    X(int, maxLevelItem, 10)                    \
    X(float, timeAddPerLevel, 3)                \
    X(int, maxHoverboard, 9999)                 \
    X(int, maxHeadstart, 10)                    \
    X(int, maxScorebooster, 7)                  \
    X(bool, allowUseHoverbike, true)

// Track and chaser tuning, character and hoverboard selection, settings, the saved track position.
#define VANTREK_MODULES_TRACK_AND_SETTINGS(X)      \
    X(int, distanceEnemy, 1)                       \
    X(int, timeFarEnemy, 5)                        \
    X(float, rangeReborn, 100)                     \
    X(float, rangeRunObj, 100)                     \
    X(float, rangeShowCoin, 50)                    \
    X(float, rangeTakeOff, 30)                     \
    X(float, rangeHireBack, 10)                    \
    X(float, timeShowChest, 1.5f)                  \
    X(Vector2, KTCScenes, (Vector2{480, 800}))     \
    X(std::string, codeHeroUse, "001")             \
    X(std::string, codeSkisUse, "001")             \
    X(TextList, listHeroUnlock, (TextList{"001"})) \
    X(TextList, listSkisUnlock, (TextList{"001"})) \
    X(ObjectList, listHeroUse, {})                 \
    X(ObjectList, listSkisUse, {})                 \
    X(std::string, codeSkisReward, "002")          \
    X(std::string, codeHeroReward, "002")          \
    X(int, indexLanguage, 0)                       \
    X(int, volumeBackground, 1)                    \
    X(int, volumeAction, 1)                        \
    X(int, reducedEffect, 0)                       \
    X(int, skyEffect, 0)                           \
    X(int, valueSensitivity, 60)                   \
    X(int, countryEnemy, 1)                        \
    X(int, curvedWorld, 1)                         \
    X(int, clickRate, 0)                           \
    X(int, totalUseGame, 0)                        \
    X(int, autoCheckLang, 1)                       \
    X(int, indexTypeTerrain, 0)                    \
    X(int, indexRunTerrain, 0)                     \
    X(float, pointRunTerrain, 0)                   \
    X(float, pointHeroTerrain, 0)                  \
    X(std::string, listCodeTerrain, "")

// Social, online, rewards and ads, missions and challenges, tutorial, multiplayer.
#define VANTREK_MODULES_SOCIAL_AND_ONLINE(X)                                      \
    X(std::string, fbID, "Null")                                                  \
    X(std::string, fbName, "Null")                                                \
    X(std::string, fbLinkAvatar, "Null")                                          \
    X(std::string, fbMyAvatar, "")                                                \
    X(std::string, fbEnemyAvatar, "")                                             \
    X(TextList, fbAvatarEnemy, {})                                                \
    X(TextList, fbNameEnemy, {})                                                  \
    X(std::vector<float>, fbHighScore, {})                                        \
    X(std::string, bonusFacebook, "No")                                           \
    X(Color, colorListLine, (Color{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1})) \
    X(int, coinBonusInvite, 300)                                                  \
    X(int, coinMaxInvite, 5000)                                                   \
    X(Ref<GameObject>, facebookController, {})                                    \
    X(std::string, linkPost, "")                                                  \
    X(std::string, linkGet, "")                                                   \
    X(std::string, linkGetCountry, "")                                            \
    X(std::string, linkGetDataMultiplayer, "")                                    \
    X(std::string, linkGetMissions, "")                                           \
    X(std::string, linkGetChallenge, "")                                          \
    X(std::string, linkChange, "")                                                \
    X(std::string, linkStoreGame, "?index=0")                                     \
    X(std::string, linkIconGame, "")                                              \
    X(float, requestTime, 0.1f)                                                   \
    X(float, maxTime, 10)                                                         \
    X(std::string, itemBonusViewAds, "Skis")                                      \
    X(Vector2, numberSkisBonus, (Vector2{1, 3}))                                  \
    X(Vector2, numberKeyBonus, (Vector2{1, 2}))                                   \
    X(int, timeShowInterstitial, 2)                                               \
    X(int, runTimeShowInterstitial, 0)                                            \
    X(float, secondsPlayedSinceInterstitial, 0)                                   \
    X(bool, newBestSinceMenu, false)                                              \
    X(std::vector<ListMissionsClass>, listMissions, {})                           \
    X(std::vector<ListChallengeClass>, listChallenge, {})                         \
    X(TextList, listIconItem, {})                                                 \
    X(TextList, listIconBonus, {})                                                \
    X(bool, newMissions, false)                                                   \
    X(bool, newChallenge, false)                                                  \
    X(std::string, dataMissionsUse, "")                                           \
    X(std::string, dataChallengeUse, "")                                          \
    X(std::string, dataMissionsNew, "")                                           \
    X(std::string, dataChallengeNew, "")                                          \
    X(std::string, dataMissionsOld, "")                                           \
    X(std::string, dataChallengeOld, "")                                          \
    X(int, indexItemMissions, 0)                                                  \
    X(int, totalItemMissions, 0)                                                  \
    X(int, runItemMissions, 0)                                                    \
    X(int, indexBonusMissions, 0)                                                 \
    X(int, totalBonusMissions, 0)                                                 \
    X(int, indexBonusChallenge, 0)                                                \
    X(int, totalBonusChallenge, 0)                                                \
    X(TextList, listTextRequire, {})                                              \
    X(TextList, listTextColect, {})                                               \
    X(bool, autoGetMissions, true)                                                \
    X(bool, autoGetChallenge, true)                                               \
    X(std::string, gameGuide, "YES")                                              \
    X(int, stepGuide, 0)                                                          \
    X(std::string, namePlayOnline, "")                                            \
    X(std::string, nameRoomOnline, "")                                            \
    X(TextList, listNamePlayer, {})                                               \
    X(bool, startViewOnline, false)                                               \
    X(Ref<GameObject>, networkManager, {})                                        \
    X(int, winNow, 0)                                                             \
    X(int, loseNow, 0)                                                            \
    X(int, failNow, 0)                                                            \
    X(int, totalWin, 0)                                                           \
    X(int, bonusWin, 0)                                                           \
    X(int, bonusFirst, 0)                                                         \
    X(int, oldTypeMessage, 2)

// The sound clips (named in content); the resource holder hands over the same list. `audioCoin` is a
// collected coin, played with the coin pitch ramp so that a streak climbs.
#define VANTREK_MODULES_CLIPS(X)       \
    X(SoundClip, audioBackgrond, {})   \
    X(SoundClip, audioRoadBonus, {})   \
    X(SoundClip, audioButton, {})      \
    X(SoundClip, audioTapPlay, {})     \
    X(SoundClip, audioOpenBox, {})     \
    X(SoundClip, audioSwipeMove, {})   \
    X(SoundClip, audioSwipeUp, {})     \
    X(SoundClip, audioSwipeDown, {})   \
    X(SoundClip, audioUpSkis, {})      \
    X(SoundClip, audioCollider, {})    \
    X(SoundClip, audioColliderDie, {}) \
    X(SoundClip, audioSurprise, {})    \
    X(SoundClip, audioShowMessage, {}) \
    X(SoundClip, audioRocket, {})      \
    X(SoundClip, audioCable, {})       \
    X(SoundClip, audioTrapoline, {})   \
    X(SoundClip, audioBrokenGlass, {}) \
    X(SoundClip, audioParReborn, {})   \
    X(SoundClip, audioParColSkis, {})  \
    X(SoundClip, audioBonusText, {})   \
    X(SoundClip, audioEatBonusBox, {}) \
    X(SoundClip, audioPoStart, {})     \
    X(SoundClip, audioPoNear, {})      \
    X(SoundClip, audioPoFar, {})       \
    X(SoundClip, audioCoin, {})

// Sound: the one-shot pool of audio sources, the clips, the coin pitch ramp.
#define VANTREK_MODULES_SOUND(X)        \
    X(AudioSourceList, audioSource, {}) \
    VANTREK_MODULES_CLIPS(X)            \
    X(float, maxPitchCoin, 0.95f)       \
    X(float, minPitchCoin, 0.75f)       \
    X(float, pitchCoin, 0.95f)          \
    X(float, numChangePith, 0.04f)      \
    X(float, oldTime, 0)                \
    X(float, oldTimePlayCoin, 0)

// Scene references: filled by the main page and the loading scene, empty until then.
#define VANTREK_MODULES_SCENE(X)                   \
    X(Ref<GameObject>, mainCharacter, {})          \
    X(Ref<GameObject>, itemShoeLeft, {})           \
    X(Ref<GameObject>, itemShoeRight, {})          \
    X(Ref<GameObject>, itemMagnet, {})             \
    X(Ref<GameObject>, itemRocket, {})             \
    X(Ref<GameObject>, itemCable, {})              \
    X(Ref<Text>, textCoinPlay, {})                 \
    X(Ref<Text>, textScorePlay, {})                \
    X(Ref<Text>, textXPointPlay, {})               \
    X(Ref<Text>, textHighScore, {})                \
    X(Ref<GameObject>, panelShowEatItems, {})      \
    X(Ref<GameObject>, panelEffectAddPoint, {})    \
    X(Ref<GameObject>, panelHighScoreNow, {})      \
    X(Ref<GameObject>, panelViewEnemy, {})         \
    X(Ref<GameObject>, panelGameGuide, {})         \
    X(Ref<GameObject>, panelMissions, {})          \
    X(Ref<GameObject>, panelChallenge, {})         \
    X(Ref<GameObject>, panelBonus, {})             \
    X(Ref<GameObject>, panelCrackGlass, {})        \
    X(Ref<GameObject>, panelFakeCity, {})          \
    X(Ref<GameObject>, containMesItems, {})        \
    X(Ref<GameObject>, containButtonBuy, {})       \
    X(Ref<GameObject>, containEffectAddPoint, {})  \
    X(Ref<GameObject>, mesSaveMeBox, {})           \
    X(Ref<GameObject>, mesNotEnoughKey, {})        \
    X(Ref<GameObject>, bonusFirstBox, {})          \
    X(Ref<GameObject>, resultOnlineBox, {})        \
    X(Ref<GameObject>, panelBGEffectBonus, {})     \
    X(Ref<GameObject>, panelTextEffectBonus, {})   \
    X(Ref<GameObject>, panelTextEffectWinLose, {}) \
    X(Ref<GameObject>, parentResultOnline, {})     \
    X(Ref<GameObject>, parReborn, {})              \
    X(Ref<GameObject>, parSkisCollider, {})        \
    X(Ref<GameObject>, parSpeedFly, {})            \
    X(Ref<GameObject>, containMainGame, {})        \
    X(Ref<GameObject>, containHeroConstruct, {})   \
    X(Ref<GameObject>, containAchievement, {})     \
    X(Ref<GameObject>, containShopItem, {})        \
    X(Ref<GameObject>, containHighScore, {})       \
    X(Ref<GameObject>, containOpenBox, {})         \
    X(Ref<GameObject>, listResources, {})          \
    X(Ref<GameObject>, poolTerrains, {})           \
    X(Ref<GameObject>, poolOthers, {})             \
    X(std::string, iconHeadStart, "")              \
    X(std::string, iconScoreBooster, "")           \
    X(std::string, iconAvatarNull, "")             \
    X(Ref<Text>, textDebug, {})

#define VANTREK_MODULES_FIELDS(X)         \
    VANTREK_MODULES_WALLET(X)             \
    VANTREK_MODULES_POWERUPS(X)           \
    VANTREK_MODULES_TRACK_AND_SETTINGS(X) \
    VANTREK_MODULES_SOCIAL_AND_ONLINE(X)  \
    VANTREK_MODULES_SOUND(X)              \
    VANTREK_MODULES_SCENE(X)

// The whole state of a session, read and written directly by every part of the game, and the small
// helpers those parts share. Everything runs on the main loop, so nothing here locks.
class Modules {
  public:
#define VANTREK_MODULES_DECLARE(Type, name, initial) static inline Type name = initial;
    // Each entry becomes a definition with its own semicolon. Within one source file the fields
    // are initialised in list order, so an initial value may rely only on fields above it.
    VANTREK_MODULES_FIELDS(VANTREK_MODULES_DECLARE)
#undef VANTREK_MODULES_DECLARE

    static void Reflect(ClassBuilder<Modules>& t);

    // Helpers (Modules.Helpers.cpp, Modules.Audio.cpp).
    static int SecondsToTimePerFrame(int seconds);
    // Pass digits only, since nothing is checked: a minus sign counts as the digit -3, so "-5"
    // comes back as -25.
    static int IntParseFast(const std::string& value);
    // Returns the lower bound in x and the upper in y. The level is used as it stands and is not
    // limited to maxLevelItem here; at level 10 the default skis range {10, 12} becomes {40, 42}.
    static Vector2 GetTimeItemUse(TypeItems codeItem);
    // Returns null for a null object or when no descendant has the name. The comparison is exact,
    // including case.
    static GameObject* GetChildGameObject(GameObject* obj, const std::string& name);
    // Without includeChildren only the parent changes; with it the whole branch below follows. An
    // unknown layer name is logged as a warning and changes nothing.
    static void SetLayer(GameObject* parent, const std::string& layerName, bool includeChildren);
    // Sets the enabled state of the mesh renderers and leaves the objects themselves active. The
    // names in nameStop are tested on children only, so the object passed in is switched even if
    // its own name is listed.
    static void SetAllRenderer(Transform* tran, const TextList& nameStop, bool status);
    // Copies itemAdd onto the bone that its ItemAddHero setup names for codeBody, and returns the
    // copy. The result is null when an argument, the setup component, the entry for that body or
    // the bone is missing. A copy already attached under the same name is not looked for, so
    // calling twice leaves two; remove the old one first.
    static GameObject* SetModelUseItem(Transform* tran, const std::string& codeBody, GameObject* itemAdd,
                                       const std::string& nameItem, bool autoScale);
    // Destroys the first descendant with that name and does nothing when there is none. One call
    // removes one model, even if several share the name.
    static void RemoveModelUseItem(Transform* tran, const std::string& nameItem);
    // Returns the hidden object so that the caller can switch it on again later without making a
    // new copy, or null when it was not found.
    static GameObject* HideModelUseItem(Transform* tran, const std::string& nameItem);
    // The sound is dropped without notice when the clip is empty, action sounds are off
    // (volumeAction below 1) or no source in the pool is idle. Pass typeCoin only for coin
    // pickups: it turns on the spacing check and the rising pitch, while other sounds play at
    // pitch 1.
    static void PlayAudioClipFree(const SoundClip& audio, bool typeCoin);
    // Adds an AudioSource to the object if it has none and otherwise reuses the one there, so a
    // second loop on the same object replaces the first. The volume is taken from volumeBackground
    // at the time of the call; this method does not follow later changes of the setting.
    static void PlayAudioClipLoop(const SoundClip& audio, Transform* tran);

    // The track (game/track): saves where the track stands for the menu and the next run.
    static void UpdateIndexRunTerrain();
    // The head-up display's two-line road banner: 0 a win, 1 a loss, 2 the bonus road.
    static void ShowMessageBonusRoad(int typeMessage);

    // The race's result banner (game/multiplayer): 0 a win, 1 a loss; the bonus line when one is due.
    static void ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus);

    // The life of a run (Modules.RunLifecycle.cpp).
    static void ResetGame();
    // The values a run starts from (speed, score, coins, multiplier, power-ups), as every run start sets
    // them.
    static void ResetRunValues();
    // Where a run puts the character: over the ground that stood under it where the track's place was
    // kept (a roof, a ramp), just above it, so that a track a little higher does not hold it inside.
    static Vector3 RunStartPoint();
    static int CostReborn();
    // Pays the continue in keys and continues; false, changing nothing, when too few are owned.
    static bool HandleReborn();
    // Continues the crashed run, whatever paid for it (keys or a watched video).
    static void ContinueRun();
    static void RebornGame();
    static void EndRun();
    static void ShowBonusFirst();
    static void HandleGameOver();
    static void CheckShowAds();
    static void SetAllowHoverbike(bool valueSet);
    static void BankRun();
    static void SaveRunStock();
    // Hands the sensitivity setting to the main page's swipe lengths (PageMainGame.cpp).
    static void UpdateValueSensitivity();
    // The head-up display's "+n" pop-ups and power-up countdowns (game/hud).
    static void ShowPanelEffectAddPoint(int pointAdd, Vector3 location, GameObject* parent,
                                        float timeDestroy);
    static void SetPanelShowItem(TypeItems codeItem, const std::string& icon);
    // Rewards, mission tokens and challenge letters taken in a run (Modules.Rewards.cpp).
    static void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus);
    static void TakeMissionToken();
    // True when the letter counted (it was the next one of the word).
    static bool TakeChallengeLetter(const std::string& letter, int index);

    // Saved data (game/persistence): the loader, the save operations and the claim dates.
    static void LoadDataSave();
    // HandleGameOver calls this only after raising totalScore to a better result, so the field
    // holds the best score and not the latest one.
    static void SaveScore();
    // Callers add to totalCoin first and then call this; the order matters, as with the other save
    // methods for a stock or total.
    static void SaveCoin();
    // HandleReborn calls this right after deducting the price, before the character is restarted.
    static void SaveKey();
    // Rewards limit totalSkis to maxHoverboard before calling this.
    static void SaveSkis();
    // Rewards limit totalHeadStart to maxHeadstart first, 10 by default, and rebuild the buy
    // buttons afterwards.
    static void SaveHeadStart();
    // Follows the same order as the head starts, with maxScorebooster as the limit, 7 by default.
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    // ShowBonusFirst calls this only when it has really added a code to listSkisUnlock.
    static void SaveListSkisUnlock();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    static void SaveSettingValue();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveGameGuide();
    // Also called with dataMissionsUse just emptied, which is how TakeMissionToken closes a
    // finished mission.
    static void SaveDataMissions();
    // TakeChallengeLetter uses this in the same way, after emptying dataChallengeUse with the last
    // letter.
    static void SaveDataChallenge();
    // Called while a finished mission is being closed, before the active record is emptied.
    static void SaveDataMissionsOld();
    // The challenge counterpart: dataChallengeOld is filled from the active record and saved
    // before that record is emptied.
    static void SaveDataChallengeOld();
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    // ShowBonusFirst sets bonusFirst to 1 before this call, after the coins and the hoverboard
    // have been saved.
    static void SaveBonusWinFirst();
    // The races not yet accepted by the score server (winNow, loseNow, failNow), so that none is lost
    // when the game closes before a post gets through.
    static void SaveRaceCounters();
    static void SaveNewDateTime(const std::string& firstSave);
    static LocalDateTime LoadOldDateTime(const std::string& firstSave);

    // Sharing the game on the social network (game/online/Modules.Social.cpp): the share reward
    // (the character codeHeroReward) is owned, the share itself, and its reward, paid whatever the outcome.
    static bool CheckReceivedFB();
    static void ClickShareFB();
    static void RewardShareFB(const SocialNetwork::DialogResult& result);

    // Progression (game/progression): the free reward named by itemBonusViewAds; the values derived from
    // the active mission and challenge records, and their head-up panels.
    static void RewardKeysSkis();
    static void ResetMissions();
    static void ResetChallenge();
    // TakeMissionToken calls this after raising runItemMissions and before showing the panel, and
    // only while dataMissionsUse is not empty.
    static void UpdateValueMissions();
    // TakeChallengeLetter calls this after each accepted letter except the last one, which closes
    // the challenge instead.
    static void UpdateValueChallenge();
};

}  // namespace vantrek
