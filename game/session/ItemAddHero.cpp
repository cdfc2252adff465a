/*
 * Registers the component and exposes its placement list to scene data.
 */
#include "game/session/ItemAddHero.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ItemAddHero);

void ItemAddHero::Reflect(ClassBuilder<ItemAddHero>& t) {
    t.Field("setupItem", &ItemAddHero::setupItem);
}

}  // namespace vantrek
