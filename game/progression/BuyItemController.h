#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// On a consumable row of the shop: keeps the row's stock line up to date.
//
// JSON: {"type": "BuyItemController", "codeItem": 2, "textTotal": "..."}
class BuyItemController : public Component {
    VANTREK_COMPONENT(BuyItemController)
    static void Reflect(ClassBuilder<BuyItemController>& t);

    int codeItem = 0;
    Ref<Text> textTotal;

    void Start() override { LoadDataNow(); }
    void LoadDataNow();
};

}  // namespace vantrek
