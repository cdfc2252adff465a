#pragma once

#include "engine/core/Component.h"
#include "game/session/Modules.h"

namespace vantrek {

// The character and hoverboard templates the game offers, in their display order. It lives on an
// object that outlasts the loading screen and hands both lists to the session as soon as it is
// created, so the main page finds the chosen character when it composes the menu.
//
// JSON: {"type": "ListCharacterUse", "listHeroUse": ["@Hero001", ...], "listSkisUse": ["@Board001", ...]}
class ListCharacterUse : public Component {
    VANTREK_COMPONENT(ListCharacterUse)
    static void Reflect(ClassBuilder<ListCharacterUse>& t);

    ObjectList listHeroUse;
    ObjectList listSkisUse;

    void Awake() override;
};

}  // namespace vantrek
