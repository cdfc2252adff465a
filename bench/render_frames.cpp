// 600 frames of 500 boxes and the head-up display at 480 x 800, through Mesa's software
// rasteriser on SDL's offscreen driver: the frame rate a machine without a GPU gets. Each frame is
// finished before the next (Display::Present), as a swap on that driver does not wait for it.
// Run with LP_NUM_THREADS=2 for the two-core figure.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/Display.h"

namespace vantrek {
namespace {

// One benchmark iteration draws all of these frames, and the fps counter scales by the same
// constant, so the loop and the counter must go on sharing it.
constexpr int kFrames = 600;
constexpr int kBoxes = 500;

// Lays the boxes in rows of five: the column i % 5 - 2 runs from -2 to 2, so x spans -8 to 8, and
// the row i / 5 sets z from 0 to 297. Box 7 lands at x 0, z 3 with height 2.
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

// Both anchors and the pivot share one point, so callers give the position as an offset from it:
// negative to move inwards from the right or top edge, positive from the left or bottom.
GameObject* HudElement(World& world, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 at) {
    GameObject* o = world.CreateObject("Element", parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return o;
}

Text* HudLabel(World& world, GameObject* parent, Vector2 anchor, Vector2 at, TextAnchor alignment) {
    auto* label = HudElement(world, parent, anchor, {150, 40}, at)->AddComponent<Text>();
    label->font = "Noto Sans:bold";
    label->fontSize = 28;
    label->alignment = alignment;
    return label;
}

// A head-up display's worth of panels and labels: coins and score that change every frame, a
// power-up bar, a pause button.
struct Hud {
    // Borrowed from the world's objects, so the world must outlive the Hud.
    Text* coins = nullptr;
    Text* score = nullptr;

    explicit Hud(World& world) {
        GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        for (Vector2 anchor : {Vector2{0, 1}, Vector2{1, 1}})
            HudElement(world, canvas, anchor, {170, 52}, {anchor.x > 0 ? -10.0f : 10.0f, -10})
                ->AddComponent<Image>()
                ->color = {0, 0, 0, 0.4f};
        auto* bar = HudElement(world, canvas, {0, 0}, {280, 16}, {20, 40})->AddComponent<Image>();
        bar->fillAmount = 0.6f;
        HudElement(world, canvas, {0.5f, 0}, {60, 60}, {0, 80})->AddComponent<Image>()->color = {1, 1, 1,
                                                                                                 0.8f};
        coins = HudLabel(world, canvas, {0, 1}, {20, -16}, TextAnchor::middleLeft);
        score = HudLabel(world, canvas, {1, 1}, {-20, -16}, TextAnchor::middleRight);
        Text* power = HudLabel(world, canvas, {0.5f, 0}, {0, 150}, TextAnchor::middleCenter);
        power->text = "<color=#FFD84A>x2</color> SCORE BOOSTER";
        power->fontSize = 20;
    }

    // Integer division changes the coins' text every tenth frame, while the score's changes on
    // each. Over a run the score goes from 100000 to 104193, so it stays six digits wide.
    void Count(int frame) {
        coins->text = std::to_string(frame / 10);
        score->text = std::to_string(100000 + frame * 7);
    }
};

void BM_RenderFrames(benchmark::State& state) {
    // Both variables must be set before the Display is built, since SDL and Mesa read them while
    // starting up. The final 1 overrides values already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    World world;
    BuildTrack(world);
    WindowOptions options;
    options.hidden = true;
    // Waiting for a screen refresh would cap the measured rate.
    options.vsync = false;
    Display display(options);
    Hud hud(world);
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            hud.Count(frame);
            // A fixed step gives every run the same ten seconds of game time, however long the
            // drawing takes.
            world.Frame(1.0 / 60.0);
            display.Draw(world);
            display.Present();
        }
    }
    // The counter multiplies by the iterations and divides by the elapsed time: 600 frames in 12 s
    // report 50.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
}

// Wall time is used because the rasteriser's worker threads do not show in the main thread's CPU
// time. Each repetition calls the function again, with a new world and display.
BENCHMARK(BM_RenderFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace
}  // namespace vantrek

BENCHMARK_MAIN();
