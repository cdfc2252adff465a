/*
 * Publishes the scene's objects through the `Modules` globals, waits for the track pool to fill,
 * then starts runs one at a time. `Start` fills those globals before it sets off the pool, and
 * `BuildThenRun` hands the pool to the track before it calls `StartRun`. `StartRun` can also be
 * called by name or through `Current`, and each accepted call resets the session values and the
 * character before the track is laid and the character, chaser and camera are started.
 */
#include "game/demo/HeroRun.h"

#include "engine/core/World.h"
#include "game/hero/CameraController.h"
#include "game/hero/EnemyController.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/HighItemsController.h"
#include "game/track/TerrainController.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(HeroRun);

void HeroRun::Reflect(ClassBuilder<HeroRun>& t) {
    t.Field("pool", &HeroRun::pool)
        .Field("track", &HeroRun::track)
        .Field("camera", &HeroRun::camera)
        .Field("hero", &HeroRun::hero)
        .Field("chaser", &HeroRun::chaser)
        .Field("others", &HeroRun::others)
        .Field("timers", &HeroRun::timers)
        .Field("bonusCover", &HeroRun::bonusCover)
        .Field("runsStarted", &HeroRun::runsStarted)
        .Method("StartRun", &HeroRun::StartRun);
}

HeroRun* HeroRun::Current() {
    return current_.Get();
}

void HeroRun::Start() {
    current_ = this;
    Modules::gameGuide = "NO";
    Modules::poolOthers = others;
    Modules::containMesItems = timers;
    Modules::panelBGEffectBonus = bonusCover;
    if (hero) Modules::mainCharacter = &hero->gameObject();
    if (pool) {
        Modules::poolTerrains = &pool->gameObject();
        pool->CallStart();
    }
    StartRoutine(BuildThenRun());
}

void HeroRun::OnDestroy() {
    // A newer instance may already have taken `current_`, so only the one still registered clears
    // it.
    if (current_.Get() == this) current_ = nullptr;
}

Routine HeroRun::BuildThenRun() {
    // Yields and looks again until `runTime` reaches `totalObject`. Without a pool the loop ends
    // at once and `StartRun` then returns false.
    while (pool && pool->runTime < pool->totalObject)
        co_await WaitForSeconds(0);
    if (track) track->poolTerrains = pool;
    StartRun();
}

bool HeroRun::StartRun() {
    // A missing pool, track or hero also refuses the run. Nothing has been changed by then, so a
    // caller can try again later.
    if (!pool || !track || !hero || pool->runTime < pool->totalObject) return false;
    // As at a game over, the track's place is kept, so that each run goes on where the last ended.
    if (runsStarted > 0) Modules::UpdateIndexRunTerrain();
    if (GameObject* panels = timers.Get())
        for (GameObject* panel : panels->children())
            world().Destroy(panel);
    hero->ResetItemUse();
    Modules::ResetRunValues();
    Modules::runAffterDownBonus = false;
    if (GameObject* cover = bonusCover.Get()) cover->SetActive(false);
    if (HighItemsController* sky = HighItemsController::Current()) sky->ResetAllItems();
    hero->typeAniRun = TypeAniRun::runNormal;
    hero->hideMeshBonus = false;
    for (GameObject* part : hero->gameObject().children())
        part->SetActive(true);
    hero->transform().SetPosition(Modules::RunStartPoint());
    // The track is laid as the menu lays it, with nothing standing where the character takes off: a
    // run restarted while under way would otherwise start inside whatever the segment holds there.
    Modules::statusGame = StatusGame::menu;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    hero->ReStart();
    if (chaser) chaser->ReStart(false);
    if (camera) {
        // `CallStart` zeroes both offsets, so they have to be set after it. The follow is switched
        // on here directly instead of waiting for `CheckDoneAnimation` to see the intro's last
        // state.
        camera->CallStart();
        camera->objectFollow = &hero->gameObject();
        camera->deltaPoint = camera->originDeltaPoint = camera->originPoint;
        camera->deltaAngle = camera->originAngle;
        camera->mesStartFollow = true;
    }
    runsStarted += 1;
    return true;
}

}  // namespace vantrek
