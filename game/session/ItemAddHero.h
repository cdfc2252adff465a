#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/session/SetupItemBody.h"

namespace vantrek {

// On an item model (shoes, magnet, jetpack, ...): how it is placed on each character body.
class ItemAddHero : public Component {
    VANTREK_COMPONENT(ItemAddHero)
    static void Reflect(ClassBuilder<ItemAddHero>& t);

    std::vector<SetupItemBody> setupItem;
};

}  // namespace vantrek
