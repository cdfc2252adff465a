#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

class EffectUpScore;

// The shop page, on its container's "MainCamera": a "buy items" tab of consumable rows and an
// "upgrades" tab of power-up rows (each row carries its own controller and buy button), the wallet,
// the best score counting up, and the ways out: play, home, the leaderboards. The back key goes home.
//
// JSON: {"type": "PageShopItems", "textKey": "...", "textCoin": "...", "textHighScore": "...",
//        "panelBuyItem": "...", "panelUpgrades": "...", "textBuyItemA": "...", ... every label below,
//        "textBuy": ["...", ...], "listSingleItems": ["...", ...]}
class PageShopItems : public Component {
    VANTREK_COMPONENT(PageShopItems)
    static void Reflect(ClassBuilder<PageShopItems>& t);

    Ref<Text> textKey, textCoin;
    Ref<EffectUpScore> textHighScore;
    Ref<GameObject> panelBuyItem, panelUpgrades;
    Ref<Text> textBuyItemA, textBuyItemB, textUpgradeA, textUpgradeB, textSingleUse, textPlay;
    std::vector<Ref<Text>> textBuy;
    Ref<Text> textHoverboard, textChestBox, textHeadStart, textScoreBooster;
    Ref<Text> textHoverboardNote, textChestBoxNote, textHeadStartNote, textScoreBoosterNote;
    Ref<Text> textJetpack, textSuperSneaker, textMagnet, textMultiplier, textHoverbike, textHoverboardU;
    Ref<Text> textJetpackNote, textSuperSneakerNote, textMagnetNote, textMultiplierNote, textHoverbikeNote,
        textHoverboardUNote;
    std::vector<Ref<GameObject>> listSingleItems;

    void CallStart();
    void UpdateCoins();
    void UpdateKeys();
    void ChangeAllLanguage();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void Update() override;

  private:
    void ShowTab(bool buyItems);
};

}  // namespace vantrek
