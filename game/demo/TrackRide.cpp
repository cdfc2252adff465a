/*
 * Start publishes the runner and the pools in Modules and starts building the terrain pool; the
 * Ride routine waits until that is full, hands it to the track, lays the track and then works
 * through the list of scene changes. Without a track it stops after the wait.
 */
#include "game/demo/TrackRide.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/session/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(TrackRide);

void TrackRide::Reflect(ClassBuilder<TrackRide>& t) {
    t.Field("pool", &TrackRide::pool)
        .Field("track", &TrackRide::track)
        .Field("runner", &TrackRide::runner)
        .Field("others", &TrackRide::others)
        .Field("switchAt", &TrackRide::switchAt)
        .Field("switchTo", &TrackRide::switchTo);
}

void TrackRide::Start() {
    Modules::gameGuide = "NO";
    Modules::mainCharacter = runner;
    Modules::poolOthers = others;
    if (pool) {
        Modules::poolTerrains = &pool->gameObject();
        pool->CallStart();
    }
    StartRoutine(Ride());
}

Routine TrackRide::Ride() {
    while (pool && pool->runTime < pool->totalObject)
        co_await WaitForSeconds(0);
    if (!track) co_return;
    track->poolTerrains = pool;
    Modules::statusGame = StatusGame::play;
    track->ResetTerrain();
    // Entries pair up by index and the longer list's surplus is ignored. The times are absolute
    // game time, so with 10 followed by 5 the second change comes right after the first.
    for (size_t i = 0; i < std::min(switchAt.size(), switchTo.size()); ++i) {
        co_await WaitUntil([this, i] { return Time::time() >= switchAt[i]; });
        const std::vector<int>& bonus = track->listIndexScenesBonus;
        if (std::find(bonus.begin(), bonus.end(), switchTo[i]) != bonus.end()) {
            Modules::useBonus = true;
            track->SetBonusScene();
        } else {
            track->SetNewScene(switchTo[i]);
        }
    }
}

}  // namespace vantrek
