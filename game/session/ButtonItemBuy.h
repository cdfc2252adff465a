#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vantrek {

// A run-start item button (head start or score booster), made by the main page when a run begins.
//
// JSON: {"type": "ButtonItemBuy", "codeItem": "headStart" | "scoreBooster"}
class ButtonItemBuy : public Component {
    VANTREK_COMPONENT(ButtonItemBuy)
    static void Reflect(ClassBuilder<ButtonItemBuy>& t);

    std::string codeItem;

    void ClickButton();
    // The closing animation's event: the other buttons drop into the freed place.
    void AddForeDown();
    void RemoveGuide();

  private:
    // Takes one of the stock, shows the count left, starts the item on the character.
    void UseOne(int& stock, void (*save)(), const char* item);
};

}  // namespace vantrek
