/*
 * Fills the shop page with translated captions and numbers and handles its buttons. CallStart
 * writes the captions, then the coin and key counts, then starts the best score effect; the
 * refresh steps can also be called by name on their own. The page keeps no copy of the totals and
 * reads them from Modules whenever it writes them. Buttons either swap the two tabs through
 * ShowTab or hand the page's container to LeavePage, and the back key takes the same path as the
 * home button.
 */
#include "game/progression/PageShopItems.h"

#include "engine/device/Input.h"
#include "game/localisation/LanguageLabel.h"
#include "game/progression/BuyItemController.h"
#include "game/progression/LeavePage.h"
#include "game/progression/ShopItems.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/visual/EffectUpScore.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(PageShopItems);

// The strings are the names used from outside, by scene data for fields and by CallOn for methods.
// A member can be renamed in C++ while its string stays, but a changed string no longer matches
// existing scenes and callers.
void PageShopItems::Reflect(ClassBuilder<PageShopItems>& t) {
    t.Field("textKey", &PageShopItems::textKey)
        .Field("textCoin", &PageShopItems::textCoin)
        .Field("textHighScore", &PageShopItems::textHighScore)
        .Field("panelBuyItem", &PageShopItems::panelBuyItem)
        .Field("panelUpgrades", &PageShopItems::panelUpgrades)
        .Field("textBuyItemA", &PageShopItems::textBuyItemA)
        .Field("textBuyItemB", &PageShopItems::textBuyItemB)
        .Field("textUpgradeA", &PageShopItems::textUpgradeA)
        .Field("textUpgradeB", &PageShopItems::textUpgradeB)
        .Field("textSingleUse", &PageShopItems::textSingleUse)
        .Field("textPlay", &PageShopItems::textPlay)
        .Field("textBuy", &PageShopItems::textBuy)
        .Field("textHoverboard", &PageShopItems::textHoverboard)
        .Field("textChestBox", &PageShopItems::textChestBox)
        .Field("textHeadStart", &PageShopItems::textHeadStart)
        .Field("textScoreBooster", &PageShopItems::textScoreBooster)
        .Field("textHoverboardNote", &PageShopItems::textHoverboardNote)
        .Field("textChestBoxNote", &PageShopItems::textChestBoxNote)
        .Field("textHeadStartNote", &PageShopItems::textHeadStartNote)
        .Field("textScoreBoosterNote", &PageShopItems::textScoreBoosterNote)
        .Field("textJetpack", &PageShopItems::textJetpack)
        .Field("textSuperSneaker", &PageShopItems::textSuperSneaker)
        .Field("textMagnet", &PageShopItems::textMagnet)
        .Field("textMultiplier", &PageShopItems::textMultiplier)
        .Field("textHoverbike", &PageShopItems::textHoverbike)
        .Field("textHoverboardU", &PageShopItems::textHoverboardU)
        .Field("textJetpackNote", &PageShopItems::textJetpackNote)
        .Field("textSuperSneakerNote", &PageShopItems::textSuperSneakerNote)
        .Field("textMagnetNote", &PageShopItems::textMagnetNote)
        .Field("textMultiplierNote", &PageShopItems::textMultiplierNote)
        .Field("textHoverbikeNote", &PageShopItems::textHoverbikeNote)
        .Field("textHoverboardUNote", &PageShopItems::textHoverboardUNote)
        .Field("listSingleItems", &PageShopItems::listSingleItems)
        .Method("CallStart", &PageShopItems::CallStart)
        .Method("UpdateCoins", &PageShopItems::UpdateCoins)
        .Method("UpdateKeys", &PageShopItems::UpdateKeys)
        .Method("ChangeAllLanguage", &PageShopItems::ChangeAllLanguage)
        .Method("ButtonBuyItemClick", &PageShopItems::ButtonBuyItemClick)
        .Method("ButtonUpgradesClick", &PageShopItems::ButtonUpgradesClick)
        .Method("ButtonPlayClick", &PageShopItems::ButtonPlayClick)
        .Method("ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick)
        .Method("ButtonRankClick", &PageShopItems::ButtonRankClick);
}

// This class overrides no Start, so the first fill waits for this call. Calling it again rereads
// the totals and restarts the score effect.
void PageShopItems::CallStart() {
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    if (EffectUpScore* best = textHighScore.Get()) best->StartEffect(Modules::totalScore);
}

// Shows the total as it stands now. Nothing here watches it, so the label stays old until this is
// called again after a change.
void PageShopItems::UpdateCoins() {
    if (Text* label = textCoin.Get()) label->text = std::to_string(Modules::totalCoin);
}

void PageShopItems::UpdateKeys() {
    if (Text* label = textKey.Get()) label->text = std::to_string(Modules::totalKey);
}

void PageShopItems::ChangeAllLanguage() {
    LanguageLabel::Title(textBuyItemA.Get(), AllLanguages::shopBuyItem);
    LanguageLabel::Title(textBuyItemB.Get(), AllLanguages::shopBuyItem);
    LanguageLabel::Title(textUpgradeA.Get(), AllLanguages::shopUpgrades);
    LanguageLabel::Title(textUpgradeB.Get(), AllLanguages::shopUpgrades);
    LanguageLabel::Title(textSingleUse.Get(), AllLanguages::shopSingleUse);
    LanguageLabel::Title(textPlay.Get(), AllLanguages::menuPlay);
    for (const Ref<Text>& label : textBuy)
        LanguageLabel::Title(label.Get(), AllLanguages::shopButtonBuy);

    // Ties a consumable's two labels to their translations. The members are references to the
    // page's fields and the shared language lists, so a row is only for use within this call.
    struct ConsumableRow {
        const Ref<Text>& name;
        const LanguageTextList& nameKey;
        const Ref<Text>& note;
        const LanguageTextList& noteKey;
    };
    const ConsumableRow consumables[] = {
        {textHoverboard, AllLanguages::shopHoverboard, textHoverboardNote,
         AllLanguages::shopDetailHoverboard},
        {textChestBox, AllLanguages::shopChestBox, textChestBoxNote, AllLanguages::shopDetailChestbox},
        {textHeadStart, AllLanguages::shopHeadStart, textHeadStartNote, AllLanguages::shopDetailHeadstart},
        {textScoreBooster, AllLanguages::shopScoreBooster, textScoreBoosterNote,
         AllLanguages::shopDetailScoreBooster},
    };
    for (const ConsumableRow& row : consumables) {
        LanguageLabel::Title(row.name.Get(), row.nameKey);
        LanguageLabel::Body(row.note.Get(), row.noteKey);
    }

    // The upgrade rows in the order of their codes: the caption, and "Increase time to use" + caption.
    const std::pair<const Ref<Text>*, const Ref<Text>*> upgrades[] = {
        {&textJetpack, &textJetpackNote},     {&textSuperSneaker, &textSuperSneakerNote},
        {&textMagnet, &textMagnetNote},       {&textMultiplier, &textMultiplierNote},
        {&textHoverbike, &textHoverbikeNote}, {&textHoverboardU, &textHoverboardUNote},
    };
    // The index doubles as the upgrade code: index 2 takes textMagnet and textMagnetNote from the
    // table and asks FindUpgrade(2) for the coin magnet's caption. Reordering the table would put
    // captions on the wrong rows, and a new row needs a code that FindUpgrade knows, because its
    // result is used at once.
    for (int code = 0; code < static_cast<int>(std::size(upgrades)); ++code) {
        const auto upgrade = ShopItems::FindUpgrade(code);
        const auto& [caption, note] = upgrades[code];
        LanguageLabel::Title(caption->Get(), *upgrade->caption);
        // The note joins two translations, so it cannot go to Body as a single language list; the
        // font is set and the text assembled here. This writes through the label directly, hence
        // the null test.
        if (Text* label = note->Get()) {
            LanguageLabel::BodyFont(label);
            label->text = LanguageLabel::Current(AllLanguages::shopDetailUpgrades) + " " +
                          LanguageLabel::Current(*upgrade->caption);
        }
    }
    // The buy rows reload after the captions are in place. Empty entries and objects without a
    // BuyItemController are passed over; an upgrade row's UpgradesController is not reloaded by
    // this loop.
    for (const Ref<GameObject>& row : listSingleItems)
        if (auto* controller = row ? row->GetComponent<BuyItemController>() : nullptr)
            controller->LoadDataNow();
}

// One flag drives both panels in opposite directions: true shows the buy tab and hides the
// upgrades, false does the reverse. Choosing the tab that is already open still plays the click.
void PageShopItems::ShowTab(bool buyItems) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    SetShown(panelBuyItem.Get(), buyItems);
    SetShown(panelUpgrades.Get(), !buyItems);
}

void PageShopItems::ButtonBuyItemClick() {
    ShowTab(true);
}

void PageShopItems::ButtonUpgradesClick() {
    ShowTab(false);
}

void PageShopItems::ButtonPlayClick() {
    LeavePage::Play(Modules::containShopItem.Get(), Modules::audioTapPlay);
}

void PageShopItems::ButtonGoHomeClick() {
    LeavePage::GoHome(Modules::containShopItem.Get());
}

void PageShopItems::ButtonRankClick() {
    LeavePage::Rank(Modules::containShopItem.Get());
}

void PageShopItems::Update() {
    if (Input::GetKeyDown(Input::kBackKey)) ButtonGoHomeClick();
}

}  // namespace vantrek
