// The visual touches under load: 2,000 live particles and 50 blob shadows over the showcase scene.
// BM_EffectsLogic is their share of a frame's logic on one core (every system's step and the
// shadows' ground rays); BM_EffectsFrames draws 600 whole frames at 480 x 800 through Mesa's
// software rasteriser on SDL's offscreen driver, finishing each frame, without (0) and with (1) the
// load. Run with LP_NUM_THREADS=2 (and taskset -c 0,1) for the two-core figure.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ShadowFixed.h"
#include "engine/graphics/ShadowSystem.h"
#include "engine/ui/UIInput.h"
#include "render/Display.h"

namespace vantrek {
namespace {

constexpr int kFrames = 600;
constexpr int kEmitters = 20;
constexpr int kParticlesEach = 100;  // 20 x 100 = 2,000 live once warm
constexpr int kShadows = 50;
constexpr double kFrameTime = 1.0 / 60;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The showcase with twenty fountains that stay full (each particle outlives the refill) and fifty
// shadows under things floating over the track.
struct LoadedShowcase {
    ContentLibrary content{VANTREK_CONTENT_DIR};
    World world;
    std::vector<ParticleSystem*> systems;

    LoadedShowcase() {
        world.SetContent(&content);
        world.AddSystem(std::make_unique<UIInput>());
        world.LoadSceneNow("Showcase");
        GameObject* load = world.CreateObject("Load");
        for (int i = 0; i < kEmitters; ++i) {
            GameObject* fountain = world.CreateObject("Fountain" + std::to_string(i), load);
            fountain->transform.localPosition = {static_cast<float>(i % 5 - 2) * 3, 0.5f,
                                                 6 + static_cast<float>(i / 5) * 8};
            auto* system = fountain->AddComponent<ParticleSystem>();
            system->maxParticles = kParticlesEach;
            system->rateOverTime = 400;
            system->lifetime = {2, 2};
            system->startSpeed = {2, 4};
            system->startSize = {0.2f, 0.35f};
            system->gravity = {0, -2, 0};
            system->blendMode = i % 2 ? ParticleBlend::additive : ParticleBlend::alpha;
            system->Play();
            systems.push_back(system);
        }
        // Shadows of things that hang in the air: only the blobs and their rays are measured, not
        // the meshes of whatever casts them.
        for (int i = 0; i < kShadows; ++i) {
            GameObject* caster = world.CreateObject("Caster" + std::to_string(i), load);
            caster->transform.localPosition = {static_cast<float>(i % 3 - 1) * 5, 1.5f,
                                               static_cast<float>(i) * 2.5f};
            caster->AddComponent<ShadowFixed>();
        }
        for (int frame = 0; frame < 60; ++frame)
            world.Frame(kFrameTime);
    }

    int LiveParticles() const {
        int live = 0;
        for (const ParticleSystem* system : systems)
            live += system->particleCount();
        return live;
    }
};

void BM_EffectsLogic(benchmark::State& state) {
    LoadedShowcase showcase;
    ShadowSystem* shadows = showcase.world.GetSystem<ShadowSystem>();
    for (auto _ : state) {
        for (ParticleSystem* system : showcase.systems)
            system->Simulate(static_cast<float>(kFrameTime));
        shadows->PlaceShadows();
    }
    state.counters["particles"] = showcase.LiveParticles();
}

BENCHMARK(BM_EffectsLogic)->Unit(benchmark::kMicrosecond);

void BM_EffectsFrames(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    Display display(options);
    LoadedShowcase showcase;
    // Argument 0 draws the showcase as it stands, for comparison: what the load adds is the touches' cost.
    if (state.range(0) == 0) showcase.world.Find("/Load")->SetActive(false);
    double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            showcase.world.Frame(kFrameTime);
            display.Draw(showcase.world);
            glFinish();
            display.Present();
        }
    }
    // CPU time of every thread (llvmpipe's included) per frame: on a busy machine the wall clock
    // mostly measures the neighbours, this measures the work.
    state.counters["cpuMsPerFrame"] = (ProcessCpuSeconds() - cpuBefore) * 1000 / kFrames;
    state.counters["particles"] = showcase.LiveParticles();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_EffectsFrames)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace
}  // namespace vantrek

BENCHMARK_MAIN();
