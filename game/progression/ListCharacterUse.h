#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vantrek {

// The game's characters and boards in display order, handed to the session when it starts
// (Modules.listHeroUse, Modules.listSkisUse); it sits on a root that outlives the loading screen.
//
// JSON: {"type": "ListCharacterUse", "listHeroUse": ["@Hero001", ...], "listSkisUse": ["@Board001", ...]}
class ListCharacterUse : public Component {
    VANTREK_COMPONENT(ListCharacterUse)
    static void Reflect(ClassBuilder<ListCharacterUse>& t);

    std::vector<Ref<GameObject>> listHeroUse;
    std::vector<Ref<GameObject>> listSkisUse;

    void Awake() override;
};

}  // namespace vantrek
