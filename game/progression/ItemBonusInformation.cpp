/*
 * Carries data only: both values are registered as fields for the scene to set, without behaviour
 * of their own.
 */
#include "game/progression/ItemBonusInformation.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ItemBonusInformation);

void ItemBonusInformation::Reflect(ClassBuilder<ItemBonusInformation>& t) {
    t.Field("indexInfo", &ItemBonusInformation::indexInfo)
        .Field("valueItem", &ItemBonusInformation::valueItem);
}

}  // namespace vantrek
