// One frame of logic with the character, the chaser and the follow camera on a track-sized world
// (30 segments of a floor and nine obstacles), the character changing lanes and jumping all along.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchBoxes.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/CameraController.h"
#include "game/hero/EnemyController.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"

namespace vantrek {
namespace {

// The hero stays inactive until its collider and speeds are set, so activation finds the
// controller fully configured.
GameObject* AddHero(World& world) {
    GameObject* hero = world.CreateObject("Hero");
    hero->layer = Layers::kHero;
    hero->SetActive(false);
    hero->AddComponent<Rigidbody>();
    // Centred at 1 with a height of 2, the body reaches from 0 to 2 and its feet are at the hero's
    // origin.
    GameObject* body = AddBox(world, "Body", {0, 1, 0}, {0.8f, 2, 0.8f}, hero);
    body->layer = Layers::kHero;
    auto* controller = hero->AddComponent<HeroController>();
    controller->myCollider = body;
    controller->speedMoveLeftRight = 15;
    controller->speedJumpNormal = 6;
    hero->SetActive(true);
    return hero;
}

void HeroFrame(benchmark::State& state) {
    World world;
    for (int s = 0; s < 30; ++s) {
        GameObject* segment = world.CreateObject("Segment");
        // Segments are 20 long and centred from z = 40 on, so the first covers 30 to 50 and begins
        // where the ground box below ends (-30 to 30). Changing one length without the other opens
        // a gap or an overlap.
        segment->transform.localPosition = {0, 0, 40 + s * 20.0f};
        AddBox(world, "Floor", {0, -0.5f, 0}, {15, 1, 20}, segment)->layer = Layers::kTerrain;
        // The remainder picks the lane (x = -5, 0 or 5) while z advances by 2 from -8 to 8:
        // obstacle 4 stands at x = 0, z = 0. At a width of 4, neighbouring lanes keep a gap of 1.
        for (int o = 0; o < 9; ++o)
            AddBox(world, "Obstacle", {(o % 3 - 1) * 5.0f, 1, o * 2.0f - 8}, {4, 2, 1}, segment)->layer =
                Layers::kBarrier;
    }
    AddBox(world, "Ground", {0, -0.5f, 0}, {30, 1, 60}, nullptr)->layer = Layers::kTerrain;
    // This state is static and outlives the World, so every repetition sets it again, including
    // the main character, which belongs to this run's World.
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    GameObject* hero = AddHero(world);
    Modules::mainCharacter = hero;
    world.CreateObject("Chaser")->AddComponent<EnemyController>();
    auto* camera = world.CreateObject("Camera")->AddComponent<CameraController>();
    camera->objectFollow = hero;
    camera->mesStartFollow = true;
    // An untimed first frame, run before the chaser is restarted, keeps the scene's start-up out
    // of the measurement.
    world.Frame(1.0 / 60);
    EnemyController::Current()->ReStart(false);
    auto* controller = hero->GetComponent<HeroController>();

    int frame = 0;
    for (auto _ : state) {
        // A cycle of 90 frames lasts 1.5 s of game time, with a move every 0.5 s: left, jump,
        // right. The right move undoes the left one, so the cycle can repeat for any number of
        // iterations.
        switch (frame++ % 90) {
            case 0:
                controller->MoveLeft(true);
                break;
            case 30:
                controller->MoveUp(true);
                break;
            case 60:
                controller->MoveRight(true);
                break;
            default:
                break;
        }
        // Only the world's frame is timed; the moves requested above are left out, though the work
        // they cause inside the frame counts.
        auto start = std::chrono::steady_clock::now();
        world.Frame(1.0 / 60);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(HeroFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vantrek

BENCHMARK_MAIN();
