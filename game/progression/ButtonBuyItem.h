#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"

namespace vantrek {

// The buy button of a consumable row: one unit for the price on the row's price label. Too few coins are
// refused first ("Not enough coin"), then a full stock ("Maximum number"); a refusal shows for a second
// and changes nothing. A chest box is paid and opened at once on the mystery-box page, which comes back.
//
// JSON: {"type": "ButtonBuyItem", "codeItem": 4, "textCost": "...", "textNote": "...", "textCoin": "...",
//        "colorNotCoin": [1, 0, 0, 1]}
class ButtonBuyItem : public Component {
    VANTREK_COMPONENT(ButtonBuyItem)
    static void Reflect(ClassBuilder<ButtonBuyItem>& t);

    int codeItem = 0;
    Ref<Text> textCost;
    Ref<Text> textNote;
    Ref<Text> textCoin;
    Color colorNotCoin{1, 0, 0, 1};
    Color originColorNote = Color::white();

    void Awake() override;
    void ButtonClick();
    void ReturnValueTotal();

  private:
    void Refuse(const LanguageTextList& message);
    void OpenChestBox();
};

}  // namespace vantrek
