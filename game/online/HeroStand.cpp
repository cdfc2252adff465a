/*
 * Finds the object to copy for the chosen character, preferring one already in the session's list
 * to a template in the content library.
 */
#include "game/online/HeroStand.h"

#include "engine/core/ContentLibrary.h"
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
    ContentLibrary* content = world ? world->content() : nullptr;
    // A code of "3" gives "Hero3"; HasTemplate is asked first, so an unknown name ends in null.
    const std::string name = "Hero" + Modules::codeHeroUse;
    return content && content->HasTemplate(name) ? content->Template(*world, name) : nullptr;
}

}  // namespace vantrek
