#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"

namespace vantrek {

// The buy button of an upgrade row: one level for the price the row shows. Too few coins are refused
// first ("Not enough coin"), then the top level ("Maximum level"); a refusal hides the level bar and
// shows the message for a second, and changes nothing.
//
// JSON: {"type": "ButtonUpgradesItem", "codeItem": 0, "progressBox": "...", "textCost": "...",
//        "textNote": "...", "textCoin": "...", "colorError": [1, 0, 0, 1]}
class ButtonUpgradesItem : public Component {
    VANTREK_COMPONENT(ButtonUpgradesItem)
    static void Reflect(ClassBuilder<ButtonUpgradesItem>& t);

    int codeItem = 0;
    Ref<GameObject> progressBox;
    Ref<Text> textCost;
    Ref<Text> textNote;
    Ref<Text> textCoin;
    Color colorError{1, 0, 0, 1};
    Color originColorNote = Color::white();

    void Awake() override;
    void ButtonClick();
    void ShowError(const std::string& errorData);
    void ReturnValueTotal();
};

}  // namespace vantrek
