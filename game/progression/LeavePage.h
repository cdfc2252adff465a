#pragma once

#include "engine/core/GameObject.h"
#include "game/session/Modules.h"

namespace vantrek {

// The three ways out of a page that stands in for the main page (the shop, the character page): a run at
// once, the menu, or the leaderboards. Each plays its sound and hides `page`. After a finished run
// (the state is `over`) the menu is rebuilt first, so a new character or board shows.
struct LeavePage {
    static void Play(GameObject* page, const SoundClip& sound);
    static void GoHome(GameObject* page);
    static void Rank(GameObject* page);
};

}  // namespace vantrek
