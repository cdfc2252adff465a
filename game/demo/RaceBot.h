#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/web/Texture.h"

namespace vantrek {

// A rival for a player alone: it searches a race through the same quick match and race component as a
// player (`search`, `Modules::networkManager`), runs each race with the scene's run (the autopilot
// plays it) and searches again after each result. To the relay it is a client like any other.
//
// JSON: {"type": "RaceBot", "search": "/Search", "namePrefix": "Bot"}
class RaceBot : public Component {
    VANTREK_COMPONENT(RaceBot)
    static void Reflect(ClassBuilder<RaceBot>& t);

    Ref<GameObject> search;
    std::string namePrefix = "Bot";
    int racesWon = 0, racesLost = 0;

    void Start() override;
    void Update() override;

    // The bot's picture: its initial on a coloured badge, so that the opponent sees someone.
    static Texture Badge(int size);

  private:
    void SearchAgain();
    bool racing_ = false;
};

}  // namespace vantrek
