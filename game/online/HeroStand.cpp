#include "game/online/HeroStand.h"

#include "engine/core/World.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"

namespace vantrek {

GameObject* HeroStand::CurrentCharacter() {
    for (const Ref<GameObject>& hero : Modules::listHeroUse) {
        auto* controller = hero ? hero->GetComponent<HeroController>() : nullptr;
        if (controller && controller->idHero == Modules::codeHeroUse) return &controller->gameObject();
    }
    World* world = World::Current();
    return world ? world->Find("@Hero" + Modules::codeHeroUse) : nullptr;
}

}  // namespace vantrek
