// The user interface's share of a frame, on a page of a scroll list and a HUD (about 200 elements)
// beside 2000 scene objects that are no part of any canvas: a frame where a held drag scrolls the
// list (one layout), and a frame where nothing changed (only the check that nothing did). And a
// whole frame of the showcase scene as the simulator runs it, every platform service installed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/services/EngineServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vantrek {
namespace {

RectTransform* Element(World& world, GameObject* parent, Vector2 at, Vector2 size) {
    auto* rect = world.CreateObject("Element", parent)->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

void BuildPage(World& world) {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<TouchArea>();
    for (int i = 0; i < 40; ++i) {
        RectTransform* label = Element(world, canvas, {-200.0f + 10 * i, 350}, {80, 30});
        label->gameObject().AddComponent<Image>();
        label->gameObject().AddComponent<Text>()->text = "<color=green>+" + std::to_string(i) + "</color>";
    }
    RectTransform* view = Element(world, canvas, {}, {300, 500});
    view->gameObject().AddComponent<Image>();
    view->gameObject().AddComponent<RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = Element(world, &view->gameObject(), {}, {0, 0});
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::preferredSize;
    scroll->content = content;
    for (int i = 0; i < 60; ++i) {
        RectTransform* row = Element(world, &content->gameObject(), {}, {10, 10});
        row->gameObject().AddComponent<LayoutElement>()->preferredHeight = 80;
        row->gameObject().AddComponent<Image>();
        row->gameObject().AddComponent<Button>();
        Element(world, &row->gameObject(), {}, {200, 40})->gameObject().AddComponent<Text>()->text = "Row";
    }
}

// The page beside 20 segments of 99 pieces, with the pointer routed to it.
class PageWorld {
  public:
    PageWorld() {
        Input::Reset();
        world.AddSystem(std::make_unique<UIInput>());
        for (int i = 0; i < 20; ++i) {
            GameObject* segment = world.CreateObject("Segment");
            for (int j = 0; j < 99; ++j)
                world.CreateObject("Piece", segment);
        }
        BuildPage(world);
        world.Frame(1.0 / 60);
    }
    ~PageWorld() { Input::Reset(); }

    World world;
};

void UiFramePageAnd2000SceneObjects(benchmark::State& state) {
    PageWorld page;
    Input::FeedPointerDown({240, 400});
    page.world.Frame(1.0 / 60);
    float y = 400;
    for (auto _ : state) {
        y = y > 600 ? 400 : y + 2;
        Input::FeedPointerMove({240, y});
        page.world.Frame(1.0 / 60);
    }
}
BENCHMARK(UiFramePageAnd2000SceneObjects)->Unit(benchmark::kMicrosecond);

void UiFrameNothingChanged(benchmark::State& state) {
    PageWorld page;
    for (auto _ : state)
        page.world.Frame(1.0 / 60);
}
BENCHMARK(UiFrameNothingChanged)->Unit(benchmark::kMicrosecond);

// The same world without UIInput's and UILayout's work: what the frame costs the UI is the difference.
void UiFrameBaselineWithoutUi(benchmark::State& state) {
    Input::Reset();
    World world;
    for (int i = 0; i < 20; ++i) {
        GameObject* segment = world.CreateObject("Segment");
        for (int j = 0; j < 99; ++j)
            world.CreateObject("Piece", segment);
    }
    world.Frame(1.0 / 60);
    for (auto _ : state)
        world.Frame(1.0 / 60);
}
BENCHMARK(UiFrameBaselineWithoutUi)->Unit(benchmark::kMicrosecond);

void ShowcaseFrameWithEveryService(benchmark::State& state) {
    Input::Reset();
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vantrek-bench-" + std::to_string(getpid()));
    {
        Settings::Load(VANTREK_CONTENT_DIR);
        Screen::Set(480, 800);
        ContentLibrary content(VANTREK_CONTENT_DIR);
        World world;
        world.SetContent(&content);
        InstallEngineServices(world, data, std::make_unique<SilentAudioBackend>());
        world.LoadSceneNow("Showcase");
        world.Frame(1.0 / 60);
        for (auto _ : state)
            world.Frame(1.0 / 60);
        state.counters["frames/s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        world.Shutdown();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(ShowcaseFrameWithEveryService)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrek

BENCHMARK_MAIN();
