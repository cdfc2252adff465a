#pragma once

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "game/localisation/BoolListTraits.h"

namespace vantrek {

using LanguageTextList = std::vector<std::string>;
using LanguageCardList = std::vector<LanguageTextList>;

// The keys whose text is one literal per language, listed once: X(key).
#define VANTREK_PLAIN_TEXT_KEYS(X) \
    X(menuWaitMoment)              \
    X(menuTapToPlay)               \
    X(menuGetFree)                 \
    X(menuOn)                      \
    X(menuOff)                     \
    X(menuLow)                     \
    X(menuMedium)                  \
    X(menuHigh)                    \
    X(menuFriend)                  \
    X(menuCountry)                 \
    X(menuApply)                   \
    X(menuCancel)                  \
    X(menuUpVideo)                 \
    X(menuMissions)                \
    X(menuChallenge)               \
    X(menuTitleMissions)           \
    X(menuTitleChallenge)          \
    X(menuNoMissions)              \
    X(menuNoChallenge)             \
    X(menuNoteMissions)            \
    X(menuNoteChallenge)           \
    X(menuTopRun)                  \
    X(menuHero)                    \
    X(menuShop)                    \
    X(menuOnline)                  \
    X(menuPlay)                    \
    X(menuGetHoverboard)           \
    X(menuGetKeys)                 \
    X(menuShare)                   \
    X(menuButtonShare)             \
    X(menuNoteShare)               \
    X(menuInvite)                  \
    X(menuButtonInvite)            \
    X(menuFindOpponents)           \
    X(menuRoomLobby)               \
    X(menuNamePlayer)              \
    X(menuNameRoom)                \
    X(menuCreateRoom)              \
    X(menuJoinRandom)              \
    X(menuKick)                    \
    X(menuRate)                    \
    X(menuButtonRate)              \
    X(menuNoteRate)                \
    X(menuNoteHoverboard)          \
    X(menuNoteKeys)                \
    X(menuPleaseWait)              \
    X(menuClickView)               \
    X(menuSetting)                 \
    X(menuLanguage)                \
    X(menuBGMusic)                 \
    X(menuActionSound)             \
    X(menuLevelEffect)             \
    X(menuSkyEffect)               \
    X(menuSensitivity)             \
    X(menuSpeedJump)               \
    X(menuCompititor)              \
    X(menuCurvedWorld)             \
    X(menuPrivacyPolicy)           \
    X(menuQuitGame)                \
    X(menuInforStart)              \
    X(menuMessageInvite)           \
    X(menuTitleInvite)             \
    X(playBonus)                   \
    X(playRoad)                    \
    X(playWinTop)                  \
    X(playLoseTop)                 \
    X(playWinDown)                 \
    X(playLoseDown)                \
    X(playYouWin)                  \
    X(playYouLose)                 \
    X(playCoins)                   \
    X(playWinXTimes)               \
    X(playBonusTitle)              \
    X(playBonusButton)             \
    X(playBonusContent)            \
    X(playHighScore)               \
    X(playSwipeLeft)               \
    X(playSwipeRight)              \
    X(playSwipeUp)                 \
    X(playSwipeDown)               \
    X(playUseHoverboard)           \
    X(playUseHoverbike)            \
    X(playBeginMove)               \
    X(playSaveMe)                  \
    X(playSetting)                 \
    X(playGoHome)                  \
    X(playStartIn)                 \
    X(playWatchVideo)              \
    X(playKeyNeed)                 \
    X(heroCharacters)              \
    X(heroHoverboard)              \
    X(heroNotEnough)               \
    X(heroSelected)                \
    X(heroUnlocked)                \
    X(topScore)                    \
    X(topNoName)                   \
    X(topDoubleCoin)               \
    X(topLoading)                  \
    X(topTopFriend)                \
    X(topTopCountry)               \
    X(topTopWorld)                 \
    X(topTopMultiplayer)           \
    X(topLoginFacebook)            \
    X(topNoteGetStart)             \
    X(topNoteGetEnd)               \
    X(shopButtonBuy)               \
    X(shopBuyItem)                 \
    X(shopUpgrades)                \
    X(shopSingleUse)               \
    X(shopTotal)                   \
    X(shopUseRight)                \
    X(shopNotEnough)               \
    X(shopMaxLevel)                \
    X(shopMaxNumber)               \
    X(shopHoverboard)              \
    X(shopChestBox)                \
    X(shopHeadStart)               \
    X(shopScoreBooster)            \
    X(shopJetpack)                 \
    X(shopSneaker)                 \
    X(shopCoinMagnet)              \
    X(shop2xMultiplier)            \
    X(shopHoverbike)               \
    X(shopDetailUpgrades)          \
    X(shopDetailHoverboard)        \
    X(shopDetailChestbox)          \
    X(shopDetailHeadstart)         \
    X(shopDetailScoreBooster)      \
    X(otherNewHighScore)           \
    X(otherTapContinue)            \
    X(otherTapOpen)                \
    X(notifiContent)               \
    X(topNoScores)                 \
    X(topOffline)

// The keys holding a list of cards, with the number of cards: X(key, count).
#define VANTREK_NESTED_TEXT_KEYS(X) \
    X(heroInfoHero, 7)              \
    X(heroInfoHoverboard, 10)       \
    X(otherNameItemBonus, 5)        \
    X(otherInfoItemBonus, 5)        \
    X(menuControls, 8)

// Every text the game shows, one entry per interface language in the order of `listLangShort`; a page
// reads AllLanguages::<key>[Modules::indexLanguage]. The lists are built once at start from the
// languages' compiled catalogues (TextCatalogues.h), looked up by key as the message context; a key
// missing from a catalogue is logged and left empty. Flags and fonts per language are named here and
// filled by the resource holder.
class AllLanguages {
  public:
    // Copied into menuInforDetail, menuInforEnd and notifiTitle while they are built, so it must
    // be defined before them in the source file. Assigning a new name at run time leaves those
    // three with the old one.
    static std::string gameName;
    // Sets the meaning of a language index for every list in the class: 0 is "EN", 2 is "FR" and
    // 10 is "VN". Reordering it alone would pair codes with the wrong texts.
    static LanguageTextList listLangShort;
    // Each language's name as its own speakers write it, such as "Français" at index 2, so these
    // are not looked up in the tables.
    static LanguageTextList listLanguage;
    // One flag per language, all true at start. A std::vector<bool> packs its elements into bits,
    // so an element cannot be bound to a plain bool reference.
    static std::vector<bool> listSupport;
    // Has no entries until it is filled, unlike the text lists, which are full from the start.
    static LanguageTextList listIconLang;
    // Two font lists, A and B, each meant to be indexed by language like the texts. Both are empty
    // at first, so check the size or fill them before reading.
    static LanguageTextList listFontLangA;
    static LanguageTextList listFontLangB;

#define VANTREK_DECLARE_PLAIN_TEXT(key) static LanguageTextList key;
    // X(menuOn) becomes a static LanguageTextList named menuOn, and the source file fills it from
    // the table key "menuOn". The helper macro is undefined straight after use, so that it does
    // not reach files that include this header.
    VANTREK_PLAIN_TEXT_KEYS(VANTREK_DECLARE_PLAIN_TEXT)
#undef VANTREK_DECLARE_PLAIN_TEXT

#define VANTREK_DECLARE_NESTED_TEXT(key, count) static LanguageCardList key;
    VANTREK_NESTED_TEXT_KEYS(VANTREK_DECLARE_NESTED_TEXT)
#undef VANTREK_DECLARE_NESTED_TEXT

    // Built with the live values at start: the invitation reward, the game's name.
    static LanguageTextList menuNoteInvite;
    // The same English sentence for every language, with the game's name put in front. It bypasses
    // the tables, so it can never turn up in MissingTexts.
    static LanguageTextList menuInforDetail;
    // Each table supplies this text in two parts, menuInforEnd.prefix and menuInforEnd.suffix,
    // with the game's name set between them. This lets a language place the name where its grammar
    // wants it. A table lacking both parts is reported twice, once for each.
    static LanguageTextList menuInforEnd;
    // Just the game's name, repeated once per language so that it is indexed like the other texts.
    static LanguageTextList notifiTitle;

    // Publishes the lists under their member names. They are static, so the fields refer to the
    // one shared copy and not to an instance.
    static void Reflect(ClassBuilder<AllLanguages>& t);

    // The keys that some language's catalogue lacks, as "Language: key"; empty when every catalogue is whole.
    static std::vector<std::string> MissingTexts();
    // The index of a short code ("EN") in listLangShort, or -1.
    static int IndexOfShort(const std::string& code);
    // Whether the index names a language the game offers (listSupport).
    static bool IsOffered(int index);
    // The short code of a language index; the first one for an index out of range.
    static const std::string& ShortOf(int index);
};

}  // namespace vantrek
