/*
 * Hands the two template lists set in the scene to Modules on Awake, replacing the lists held
 * there before.
 */
#include "game/progression/ListCharacterUse.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ListCharacterUse);

void ListCharacterUse::Reflect(ClassBuilder<ListCharacterUse>& t) {
    t.Field("listHeroUse", &ListCharacterUse::listHeroUse)
        .Field("listSkisUse", &ListCharacterUse::listSkisUse);
}

void ListCharacterUse::Awake() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}

}  // namespace vantrek
