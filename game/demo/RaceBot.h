#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vantrek {

// A rival for a player alone: it searches a race through the same quick match and race component as a
// player (`search`, `Modules::networkManager`), runs each race with the scene's run (the autopilot
// plays it), takes the result as a player's panel does (counted, stored and posted with its best) and
// searches again once the result has been shown. To the relay it is a client like any other. It keeps
// its saved data as a player does: a bot without one draws its name (`namePrefix` and a number) and
// keeps it; its picture is whatever `RacePictures::myAvatar` holds when it starts.
//
// JSON: {"type": "RaceBot", "search": "/Search", "namePrefix": "Bot"}
class RaceBot : public Component {
    VANTREK_COMPONENT(RaceBot)
    static void Reflect(ClassBuilder<RaceBot>& t);

    Ref<GameObject> search;
    std::string namePrefix = "Bot";
    int racesWon = 0, racesLost = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void SearchAgain();
    void RaceOver();
    bool racing_ = false;
};

}  // namespace vantrek
