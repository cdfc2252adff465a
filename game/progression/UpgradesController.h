#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vantrek {

// On an upgrade row of the shop: the price of the next level (250 × 2^(L+1) coins, never above
// `maxCost`: 500 at level 0, 256000 from level 9) and the level bar (L / Modules.maxLevelItem).
//
// JSON: {"type": "UpgradesController", "codeItem": 0, "progressBox": "...", "textCost": "...",
//        "textNote": "...", "maxCost": 256000}
class UpgradesController : public Component {
    VANTREK_COMPONENT(UpgradesController)
    static void Reflect(ClassBuilder<UpgradesController>& t);

    int codeItem = 0;
    Ref<Image> progressBox;
    Ref<Text> textCost;
    Ref<Text> textNote;
    float maxCost = 256000;

    void Start() override { LoadDataNow(); }
    void LoadDataNow();
};

}  // namespace vantrek
