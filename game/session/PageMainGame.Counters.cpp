#include "game/session/PageMainGame.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

constexpr float kPopUpSeconds = 0.3f;

}  // namespace

void PageMainGame::EffectAddSkisKeys() {
    if (Modules::statusGame != StatusGame::menu) return;
    ShowStockChange(Modules::totalSkis, oldValueSkis, parentSkis.Get(), "UpdateNewTotalSkis");
    ShowStockChange(Modules::totalKey, oldValueKeys, parentKey.Get(), "UpdateNewTotalKey");
}

// A gain pops up as "+n" and the label follows it; a stock that fell (boards used up in a run, keys
// spent) has nothing to celebrate, so its label follows at once.
void PageMainGame::ShowStockChange(int stock, int& shown, GameObject* anchor, const char* updateLabel) {
    if (stock == shown) return;
    if (stock > shown) {
        Modules::ShowPanelEffectAddPoint(stock - shown, Vector3::zero(), anchor, kPopUpSeconds);
        Invoke(updateLabel, kPopUpSeconds);
    } else {
        Invoke(updateLabel, 0);
    }
    shown = stock;
}

void PageMainGame::UpdateNewTotalSkis() {
    if (Text* label = textSkis.Get()) label->text = std::to_string(Modules::totalSkis);
}

void PageMainGame::UpdateNewTotalKey() {
    if (Text* label = textKey.Get()) label->text = std::to_string(Modules::totalKey);
}

}  // namespace vantrek
