#pragma once

#include "engine/core/Component.h"

namespace vantrek {

class CameraController;
class CreatePoolTerrains;
class EnemyController;
class HeroController;
class TerrainController;

// A run of the character on the track without the pages around it: builds the pool, then starts a
// run the way the session's run start will (the run's values reset, the track laid from its saved
// place, the character, the chaser and the camera started) and starts the next one on request,
// after keeping the track's place as the game over does.
class HeroRun : public Component {
    VANTREK_COMPONENT(HeroRun)
    static void Reflect(ClassBuilder<HeroRun>& t);

    Ref<CreatePoolTerrains> pool;
    Ref<TerrainController> track;
    Ref<CameraController> camera;
    Ref<HeroController> hero;
    Ref<EnemyController> chaser;
    Ref<GameObject> others;
    Ref<GameObject> timers;
    Ref<GameObject> bonusCover;
    int runsStarted = 0;

    // The scene's run, or null.
    static HeroRun* Current();

    void Start() override;
    void OnDestroy() override;
    // Ends what is left of the last run and starts a new one; false while the pool is still being built.
    bool StartRun();

  private:
    Routine BuildThenRun();
    static inline Ref<HeroRun> current_;
};

}  // namespace vantrek
