#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace vantrek {

// On each reward template of the mystery-box page: which name and description cards it shows and the
// lowest and highest amount it pays.
//
// JSON: {"type": "ItemBonusInformation", "indexInfo": 0, "valueItem": [100, 500]}
class ItemBonusInformation : public Component {
    VANTREK_COMPONENT(ItemBonusInformation)
    static void Reflect(ClassBuilder<ItemBonusInformation>& t);

    int indexInfo = 0;
    Vector2 valueItem{1, 1};
};

}  // namespace vantrek
