// One physics step on a track-sized world: 400 colliders, 300 of them on segments that scroll
// by their transforms every step at the top game speed (80 units/s, swept against the hero), and the
// hero's dynamic body running on the floor.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchBoxes.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace vantrek {
namespace {

void PhysicsStep(benchmark::State& state) {
    World world;
    PhysicsWorld& physics = PhysicsWorld::Install(world);
    // 100 fixed pieces: side walls and the scenery beside the track.
    for (int i = 0; i < 100; ++i)
        AddBox(world, "Scenery", {(i % 2 ? 12.0f : -12.0f), 2, i * 4.0f}, {1, 4, 4}, nullptr);
    // 30 segments of 10 colliders: a floor and nine obstacles in the three lanes.
    std::vector<GameObject*> segments;
    for (int s = 0; s < 30; ++s) {
        GameObject* segment = world.CreateObject("Segment");
        segment->transform.localPosition = {0, 0, s * 20.0f};
        AddBox(world, "Floor", {0, -0.5f, 0}, {15, 1, 20}, segment);
        for (int o = 0; o < 9; ++o)
            AddBox(world, "Obstacle", {(o % 3 - 1) * 5.0f, 1, o * 2.0f - 8}, {4, 2, 1}, segment);
        segments.push_back(segment);
    }
    GameObject* hero = AddBox(world, "Hero", {0, 0.5f, -9.2f}, {1, 1, 1}, nullptr);
    hero->AddComponent<Rigidbody>();
    world.Frame(0.02);

    float scroll = -80 * 0.02f;
    for (auto _ : state) {
        // Back and forth, so that the track stays where the hero is however long it runs.
        scroll = -scroll;
        for (GameObject* segment : segments)
            segment->transform.localPosition.z += scroll;
        auto start = std::chrono::steady_clock::now();
        physics.OnFixedStep(0.02f);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(PhysicsStep)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vantrek
BENCHMARK_MAIN();
