/*
 * Handles a click on a consumable's buy button, from looking up item and price to payment and
 * delivery. The checks come before any change, so a refused click leaves coins and stock alone.
 * After payment, an item with a stock counter gains one unit, while one without opens the
 * mystery-box page. Refusals borrow the note label and a delayed call gives it back.
 */
#include "game/progression/ButtonBuyItem.h"

#include "game/localisation/LanguageLabel.h"
#include "game/progression/ShopItems.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ButtonBuyItem);

void ButtonBuyItem::Reflect(ClassBuilder<ButtonBuyItem>& t) {
    t.Field("codeItem", &ButtonBuyItem::codeItem)
        .Field("textCost", &ButtonBuyItem::textCost)
        .Field("textNote", &ButtonBuyItem::textNote)
        .Field("textCoin", &ButtonBuyItem::textCoin)
        .Field("colorNotCoin", &ButtonBuyItem::colorNotCoin)
        .Method("ButtonClick", &ButtonBuyItem::ButtonClick)
        .Method("ReturnValueTotal", &ButtonBuyItem::ReturnValueTotal);
}

void ButtonBuyItem::Awake() {
    // Read once here, before a refusal can recolour the label; reading it later could pick up the
    // refusal colour as the original.
    if (Text* note = textNote.Get()) originColorNote = note->color;
}

void ButtonBuyItem::ButtonClick() {
    LanguageLabel::BodyFont(textNote.Get());
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    const auto item = ShopItems::FindConsumable(codeItem);
    const auto price = ShopItems::PriceOn(textCost ? textCost->text : "");
    // An unknown item or a label that yields no price ends the click after its sound, with no
    // message.
    if (!item || !price) return;
    if (Modules::totalCoin < *price) {
        Refuse(AllLanguages::shopNotEnough);
        return;
    }
    // An item with a stock counter must also have a limit, as it is read here unchecked. With a
    // limit of 10, a stock of 9 still sells and 10 is refused.
    if (item->stock && *item->stock >= *item->limit) {
        Refuse(AllLanguages::shopMaxNumber);
        return;
    }
    // The balance is reduced and saved before the branch, so both kinds of item are paid for
    // before they are delivered.
    Modules::totalCoin -= *price;
    Modules::SaveCoin();
    if (Text* coins = textCoin.Get()) coins->text = std::to_string(Modules::totalCoin);
    if (!item->stock) {
        OpenChestBox();
        return;
    }
    *item->stock += 1;
    item->save();
    if (Text* note = textNote.Get()) note->text = ShopItems::IdleNote(codeItem);
}

void ButtonBuyItem::OpenChestBox() {
    // Set before the page's CallStart runs, so the page to return to is already known by then.
    Modules::nextPageOpenBox = "ShopItems";
    SetShown(Modules::containOpenBox.Get(), true);
    SetShown(Modules::containShopItem.Get(), false);
    CallOnChild(Modules::containOpenBox.Get(), "MainCamera", "PageOpenMysteryBox", "CallStart");
}

void ButtonBuyItem::Refuse(const LanguageTextList& message) {
    if (Text* note = textNote.Get()) {
        note->text = LanguageLabel::Current(message);
        note->color = colorNotCoin;
    }
    // Drops the reset left by an earlier refusal. With refusals at 0 and 0.6 seconds, the note is
    // restored at 1.6, not at 1.0 in the middle of the second message.
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", 1);
}

// The idle text is built again instead of being remembered, so it follows the item's state at this
// moment.
void ButtonBuyItem::ReturnValueTotal() {
    if (Text* note = textNote.Get()) {
        note->text = ShopItems::IdleNote(codeItem);
        note->color = originColorNote;
    }
}

}  // namespace vantrek
