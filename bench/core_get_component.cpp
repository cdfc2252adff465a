// GetComponent<T>, the lookup the user interface and physics make for every element every frame: a hit on
// the first component, a miss over every component of a typical UI element, a base class found through a
// derived one, and the search of a 200-element page for one kind of component.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vantrek {
namespace {

// A button as pages build them: its rectangle, a picture, a label, a size hint and the button itself.
GameObject* UiElement(World& world, GameObject* parent) {
    GameObject* g = world.CreateObject("Element", parent);
    g->AddComponent<RectTransform>();
    g->AddComponent<Image>();
    g->AddComponent<LayoutElement>();
    g->AddComponent<Button>();
    g->AddComponent<Text>();
    return g;
}

void GetComponentFirst(benchmark::State& state) {
    World world;
    GameObject* g = UiElement(world, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(g->GetComponent<RectTransform>());
}
BENCHMARK(GetComponentFirst);

void GetComponentMissing(benchmark::State& state) {
    World world;
    GameObject* g = UiElement(world, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(g->GetComponent<Canvas>());
}
BENCHMARK(GetComponentMissing);

void GetComponentBaseClass(benchmark::State& state) {
    World world;
    GameObject* g = UiElement(world, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(g->GetComponent<Graphic>());
}
BENCHMARK(GetComponentBaseClass);

void GetComponentsInChildrenOf200(benchmark::State& state) {
    World world;
    GameObject* page = world.CreateObject("Page");
    for (int i = 0; i < 200; ++i)
        UiElement(world, page)->AddComponent<BoxCollider>();
    for (auto _ : state)
        benchmark::DoNotOptimize(page->GetComponentsInChildren<Collider>());
}
BENCHMARK(GetComponentsInChildrenOf200);

}  // namespace
}  // namespace vantrek

BENCHMARK_MAIN();
