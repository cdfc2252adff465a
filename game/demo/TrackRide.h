#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vantrek {

class CreatePoolTerrains;
class TerrainController;

// Rides the track on its own, without the game around it: builds the pool, starts a run and moves
// through the listed scenes at the listed moments of game time (a bonus scene starts a bonus road),
// so the track can be watched and its screenshots taken.
class TrackRide : public Component {
    VANTREK_COMPONENT(TrackRide)
    static void Reflect(ClassBuilder<TrackRide>& t);

    Ref<CreatePoolTerrains> pool;
    Ref<TerrainController> track;
    Ref<GameObject> runner;
    Ref<GameObject> others;
    std::vector<float> switchAt;
    std::vector<int> switchTo;

    void Start() override;

  private:
    Routine Ride();
};

}  // namespace vantrek
