/*
 * Handles a click on an upgrade's button: it finds the upgrade and its price, refuses if coins or
 * levels don't allow it, then raises the level, takes the coins and saves both. The row's
 * controller is asked to reload last, once the new values are in place. Errors take the place of
 * the progress display for a second, and a delayed call swaps the two back.
 */
#include "game/progression/ButtonUpgradesItem.h"

#include "game/localisation/LanguageLabel.h"
#include "game/progression/ShopItems.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ButtonUpgradesItem);

void ButtonUpgradesItem::Reflect(ClassBuilder<ButtonUpgradesItem>& t) {
    t.Field("codeItem", &ButtonUpgradesItem::codeItem)
        .Field("progressBox", &ButtonUpgradesItem::progressBox)
        .Field("textCost", &ButtonUpgradesItem::textCost)
        .Field("textNote", &ButtonUpgradesItem::textNote)
        .Field("textCoin", &ButtonUpgradesItem::textCoin)
        .Field("colorError", &ButtonUpgradesItem::colorError)
        .Method("ButtonClick", &ButtonUpgradesItem::ButtonClick)
        .Method("ShowError", &ButtonUpgradesItem::ShowError)
        .Method("ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal);
}

void ButtonUpgradesItem::Awake() {
    // Kept from the start, because ShowError overwrites the label's colour.
    if (Text* note = textNote.Get()) originColorNote = note->color;
}

void ButtonUpgradesItem::ButtonClick() {
    LanguageLabel::BodyFont(textNote.Get());
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    const auto upgrade = ShopItems::FindUpgrade(codeItem);
    const auto price = ShopItems::PriceOn(textCost ? textCost->text : "");
    if (!upgrade || !price) return;
    // Coins are checked before the level, so a player short of coins at the top level sees the
    // coin message.
    if (Modules::totalCoin < *price) {
        ShowError(LanguageLabel::Current(AllLanguages::shopNotEnough));
        return;
    }
    // Refuses at the maximum itself: with a maximum of 6, level 5 can still rise to 6.
    if (*upgrade->level >= Modules::maxLevelItem) {
        ShowError(LanguageLabel::Current(AllLanguages::shopMaxLevel));
        return;
    }
    *upgrade->level += 1;
    Modules::totalCoin -= *price;
    Modules::SaveCoin();
    if (Text* coins = textCoin.Get()) coins->text = std::to_string(Modules::totalCoin);
    // Coins and level are saved by separate calls, so both are needed for the purchase to be
    // stored whole.
    upgrade->save();
    // The controller is on the row, two levels above this button.
    GameObject* row = gameObject().parent() ? gameObject().parent()->parent() : nullptr;
    CallOn(row, "UpgradesController", "LoadDataNow");
}

void ButtonUpgradesItem::ShowError(const std::string& errorData) {
    SetShown(progressBox.Get(), false);
    if (Text* note = textNote.Get()) {
        // ReturnValueTotal hides the note object, so it has to be switched on again before each
        // message.
        note->gameObject().SetActive(true);
        note->text = errorData;
        note->color = colorError;
    }
    // Cancelling first gives a repeated error its full second; otherwise the earlier timer would
    // hide it too soon.
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", 1);
}

// Undoes each change ShowError made, so progress display and note are never meant to show
// together.
void ButtonUpgradesItem::ReturnValueTotal() {
    SetShown(progressBox.Get(), true);
    if (Text* note = textNote.Get()) {
        note->gameObject().SetActive(false);
        note->text = "";
        note->color = originColorNote;
    }
}

}  // namespace vantrek
