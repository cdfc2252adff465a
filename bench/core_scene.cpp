// The engine core's hot paths: activating a subtree, copying a template, one frame of a scene.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace vantrek {
namespace {

class Ticker : public Component {
    VANTREK_COMPONENT(Ticker)
    static void Reflect(ClassBuilder<Ticker>& t) {
        t.Field("value", &Ticker::value)
            .Field("link", &Ticker::link)
            .Method("Tick", &Ticker::Tick)
            .Method("Again", &Ticker::Again);
    }
    float value = 0;
    Ref<GameObject> link;
    void Update() override { value += 1; }
    void Tick() { value -= 1; }
    // Each run leaves exactly one new call pending, so the number of scheduled calls is the same
    // from pass to pass.
    void Again() { Invoke("Again", 0); }
};
VANTREK_REGISTER_COMPONENT(Ticker);

// The count includes the root, which has no Ticker: 100 objects carry 99. Every fifth node hangs
// from the root and the others from the node before, so Node1 to Node4 form one chain and Node5 to
// Node9 the next. The link is the previously made node, which for Node5 is Node4 and not its
// parent.
GameObject* BuildTree(World& world, GameObject* parent, int count) {
    GameObject* root = world.CreateObject("Root", parent);
    GameObject* current = root;
    for (int i = 1; i < count; ++i) {
        GameObject* g = world.CreateObject("Node" + std::to_string(i), i % 5 == 0 ? root : current);
        g->AddComponent<Ticker>()->link = current;
        current = g;
    }
    return root;
}

void ActivateDeactivate100(benchmark::State& state) {
    World world;
    GameObject* root = BuildTree(world, nullptr, 100);
    for (auto _ : state) {
        root->SetActive(false);
        root->SetActive(true);
    }
}
BENCHMARK(ActivateDeactivate100);

void Copy50ObjectTemplate(benchmark::State& state) {
    World world;
    GameObject* original = BuildTree(world, nullptr, 50);
    for (auto _ : state) {
        GameObject* copy = world.Instantiate(*original);
        world.Destroy(copy);
        // Advances no time, but its cost is measured together with the copy and the destruction.
        world.Frame(0);
    }
}
BENCHMARK(Copy50ObjectTemplate);

void Frame500Objects200Calls(benchmark::State& state) {
    World world;
    for (int i = 0; i < 5; ++i)
        BuildTree(world, nullptr, 100);
    int scheduled = 0;
    for (const auto& root : world.roots()) {
        for (Ticker* t : root->GetComponentsInChildren<Ticker>()) {
            // Leaves only the inner loop; later roots stop at their first ticker. With 99 tickers
            // a tree, the first two trees take 198 calls and the third takes 2.
            if (scheduled++ >= 200) break;
            // First calls fall 0.01 s apart, from 0.01 to 2 s, so they do not all come due in one
            // frame. Once all are running, 200 calls every 0.5 s make about 6.7 per frame at 60
            // frames a second.
            t->InvokeRepeating("Tick", 0.01 * scheduled, 0.5);
        }
    }
    for (auto _ : state)
        world.Frame(1.0 / 60);
}
BENCHMARK(Frame500Objects200Calls);

// One pass over N calls that are all due, each scheduling itself again at once: the pass must stay
// linear in N (the rescheduled calls wait for the next frame).
void SchedulerPassOfDueCalls(benchmark::State& state) {
    World world;
    auto calls = static_cast<int>(state.range(0));
    GameObject* root = world.CreateObject("Root");
    for (int i = 0; i < calls; ++i) {
        auto* t = world.CreateObject("T", root)->AddComponent<Ticker>();
        t->Invoke("Again", 0);
    }
    // No frame runs in this loop, so the clock stands still and the calls with zero delay are due
    // again on the next pass.
    for (auto _ : state)
        world.scheduler().RunDue(world.clock().time);
    state.SetComplexityN(calls);
}
BENCHMARK(SchedulerPassOfDueCalls)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

}  // namespace
}  // namespace vantrek

BENCHMARK_MAIN();
