#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The mystery-box page: one closed box at a time; a tap opens it and, half a second later, shows and
// pays one random reward (40 % coins, 20 % keys, 15 % hoverboards, 15 % head starts, 10 % score
// boosters); the next tap shows the next box while boxes are left, else goes on to the page named in
// Modules.nextPageOpenBox. Taps are ignored for a second after each opening tap.
//
// JSON: {"type": "PageOpenMysteryBox", "listItemBonus": [...five templates...], "containItemBonus": "...",
//        "mysteryBox": "...", "effectExplosion": "...", "effectAura": "...", "textKey": "...", "textCoin":
//        "...", "textBox": "...", "textStatus": "...", "textTitleItem": "...", "textNoteItem": "...",
//        "timeCreateItem": 0.5}
class PageOpenMysteryBox : public Component {
    VANTREK_COMPONENT(PageOpenMysteryBox)
    static void Reflect(ClassBuilder<PageOpenMysteryBox>& t);

    std::vector<Ref<GameObject>> listItemBonus;
    Ref<GameObject> containItemBonus;
    Ref<GameObject> mysteryBox;
    Ref<GameObject> effectExplosion;
    Ref<GameObject> effectAura;
    Ref<Text> textKey;
    Ref<Text> textCoin;
    Ref<Text> textBox;
    Ref<Text> textStatus;
    Ref<Text> textTitleItem;
    Ref<Text> textNoteItem;
    float timeCreateItem = 0.5f;
    bool openDone = false;
    bool allowTap = true;
    Ref<GameObject> mysteryBoxUse;
    Ref<GameObject> effectAuraUse;
    Ref<GameObject> itemBonus;

    void CallStart();
    void TapScene();
    void CreateItemBonus();
    void AllowClickTap() { allowTap = true; }
    void Update() override;

    // Pays `amount` of reward kind `kind` as the box does; returns what the title shows (the amount as
    // drawn, coins after their rounding).
    static int PayReward(int kind, int amount);

  private:
    void Leave();
    void ShowWallet();
};

}  // namespace vantrek
