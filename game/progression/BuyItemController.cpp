/*
 * Puts the idle note for codeItem into the row's text label, set in the body font. Start does this
 * once; LoadDataNow is also registered by name, so it can be run again to refresh the line.
 */
#include "game/progression/BuyItemController.h"

#include "game/localisation/LanguageLabel.h"
#include "game/progression/ShopItems.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(BuyItemController);

void BuyItemController::Reflect(ClassBuilder<BuyItemController>& t) {
    t.Field("codeItem", &BuyItemController::codeItem)
        .Field("textTotal", &BuyItemController::textTotal)
        .Method("LoadDataNow", &BuyItemController::LoadDataNow);
}

void BuyItemController::LoadDataNow() {
    Text* total = textTotal.Get();
    if (!total) return;
    LanguageLabel::BodyFont(total);
    total->text = ShopItems::IdleNote(codeItem);
}

}  // namespace vantrek
