#pragma once

#include "engine/core/GameObject.h"

namespace vantrek {

// The character the player has chosen, as the pages that show it on a stand copy it.
struct HeroStand {
    // The one of Modules::listHeroUse whose idHero is Modules::codeHeroUse; while the menu has not handed
    // its characters over, the character's own template ("@Hero" + code). Null when neither is there.
    static GameObject* CurrentCharacter();
};

}  // namespace vantrek
