// One frame of a running track: five segments in sight with their obstacles and pickups, the sky
// rows being laid over them, the world bending. The pool is the real content's.
#include <benchmark/benchmark.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/session/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"

namespace vantrek {
namespace {

void TrackFrameWithSkyRows(benchmark::State& state) {
    Random::InitState(1);
    ContentLibrary library(VANTREK_CONTENT_DIR);
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("TrackRide");
    for (int i = 0; i < 180; ++i)
        world.Frame(1.0 / 60.0);
    world.Find("/Ride")->SetActive(false);
    TerrainController* track = TerrainController::Current();
    track->SetNewScene(1);
    Modules::speedGame = Modules::maxSpeedGame;
    Modules::useRocket = true;
    for (auto _ : state)
        world.Frame(1.0 / 60.0);
    state.counters["visible"] = static_cast<double>(track->listShowTerrain.size());
}
BENCHMARK(TrackFrameWithSkyRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrek

BENCHMARK_MAIN();
