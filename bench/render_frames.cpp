// 600 frames of 500 boxes and the head-up display at 480 x 800, through Mesa's software
// rasteriser on SDL's offscreen driver: the frame rate a machine without a GPU gets.
// Run with LP_NUM_THREADS=2 for the two-core figure.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/Display.h"
#include "render/TextPainter.h"

namespace vantrek {
namespace {

constexpr int kFrames = 600;
constexpr int kBoxes = 500;

void BuildTrack(World& world) {
    GameObject* eye = world.CreateObject("MainCamera");
    eye->transform.localPosition = {0, 6.5f, -9};
    eye->transform.localRotation = Quaternion::Euler(16, 0, 0);
    eye->AddComponent<Camera>()->clearFlags = CameraClear::skyGradient;
    world.CreateObject("Sun")->AddComponent<Light>()->gameObject().transform.localRotation =
        Quaternion::Euler(50, -30, 0);
    for (int i = 0; i < kBoxes; ++i) {
        GameObject* box = world.CreateObject("Box" + std::to_string(i));
        box->transform.localPosition = {static_cast<float>(i % 5 - 2) * 4.0f, 0.5f,
                                        static_cast<float>(i / 5) * 3.0f};
        box->transform.localScale = {2, 1 + static_cast<float>(i % 3), 2};
        box->AddComponent<MeshRenderer>()->color = {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.6f, 1};
    }
}

// A head-up display's worth of text and panels: counters, a score, a power-up bar, a pause button.
void DrawHud(UiBatch& batch, TextPainter& painter, int frame) {
    batch.Begin(480, 800);
    batch.Add({10, 10, 170, 50, 0, 0, 1, 1, {0, 0, 0, 0.4f}, {0, 0, 0, 0.4f}}, QuadMode::colour);
    batch.Add({310, 10, 470, 50, 0, 0, 1, 1, {0, 0, 0, 0.4f}, {0, 0, 0, 0.4f}}, QuadMode::colour);
    batch.Add({20, 740, 300, 760, 0, 0, 1, 1, {0.2f, 0.8f, 0.3f, 1}, {0.1f, 0.5f, 0.2f, 1}},
              QuadMode::colour);
    TextBlock block;
    block.family = "Noto Sans:bold";
    block.pixelSize = 28;
    block.width = 150;
    block.height = 40;
    block.text = TextRuns::FromUtf8(std::to_string(frame / 10));  // the coin counter ticks up
    painter.Draw(batch, block, 20, 12, {});
    block.horizontal = TextAlign::end;
    block.text = TextRuns::FromUtf8(std::to_string(100000 + frame * 7));
    painter.Draw(batch, block, 310, 12, {});
    block.horizontal = TextAlign::middle;
    block.pixelSize = 20;
    block.width = 480;
    block.text = TextRuns::FromUtf8("x2 SCORE BOOSTER");
    painter.Draw(batch, block, 0, 700, {});
    batch.End();
}

void BM_RenderFrames(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    World world;
    BuildTrack(world);
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    Display display(options);
    FontLibrary fonts;
    TextAtlas atlas;
    UiBatch batch;
    TextPainter painter(fonts, atlas);
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            world.Frame(1.0 / 60.0);
            display.Draw(world);
            DrawHud(batch, painter, frame);
            display.Present();
        }
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_RenderFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace
}  // namespace vantrek

BENCHMARK_MAIN();
