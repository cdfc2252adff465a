/*
 * Checks when component hooks run, when destroyed objects really go, and what hooks may change
 * while the engine is walking its lists. Probe writes the hooks it gets into a shared journal, and
 * the tests compare that with the expected order. The small components and systems here add or
 * remove objects, components and systems from inside a hook. Time moves just when a test calls
 * world.Frame, so delays can be counted in frames.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

namespace vantrek {
namespace {

using test::Probe;

// Leaves debris beside itself when it goes, as breakable props do.
class Debris : public Component {
    VANTREK_COMPONENT(Debris)
    static void Reflect(ClassBuilder<Debris>&) {}
    void OnDestroy() override {
        // The new object goes under a parent that may itself be on its way out, and the next line
        // adds a component to the dying object, so both lists can grow during the teardown.
        world().CreateObject("Debris", gameObject().parent());
        gameObject().AddComponent<Probe>()->label = "late";
    }
};
VANTREK_REGISTER_COMPONENT(Debris);

// Slips out of its parent as it goes, as a trail that should fade out on its own.
class Escapes : public Component {
    VANTREK_COMPONENT(Escapes)
    static void Reflect(ClassBuilder<Escapes>&) {}
    void OnDestroy() override { gameObject().SetParent(nullptr); }
};
VANTREK_REGISTER_COMPONENT(Escapes);

// A system that only comes when something first needs it, as physics comes with the first collider.
class LateSystem : public EngineSystem {};

class NeedsLateSystem : public Component {
    VANTREK_COMPONENT(NeedsLateSystem)
    static void Reflect(ClassBuilder<NeedsLateSystem>&) {}
    void Awake() override {
        // The check keeps a second object of this kind from adding a second LateSystem.
        if (!world().GetSystem<LateSystem>()) world().AddSystem(std::make_unique<LateSystem>());
    }
};
VANTREK_REGISTER_COMPONENT(NeedsLateSystem);

// Creates an object at the start of a frame, as a button click routed by the UI does.
class SpawnsOnFrameBegin : public EngineSystem {
  public:
    explicit SpawnsOnFrameBegin(World& world) : world_(world) {}
    // The new component awakes within AddComponent, because its object is active, so LateSystem is
    // added while the world is still calling OnFrameBegin on its systems.
    void OnFrameBegin() override { world_.CreateObject("Spawned")->AddComponent<NeedsLateSystem>(); }

  private:
    World& world_;
};

class Lifecycle : public ::testing::Test {
  protected:
    // The journal is static and keeps its entries from one test to the next.
    void SetUp() override { Probe::journal().clear(); }
    std::vector<std::string>& journal() { return Probe::journal(); }
    World world;
};

// The label is set after AddComponent, so on an active object Awake and OnEnable are already noted
// under "probe". Tests that compare the whole journal clear it after this call.
Probe* AddProbe(GameObject* g, const std::string& label) {
    auto* p = g->AddComponent<Probe>();
    p->label = label;
    return p;
}

TEST_F(Lifecycle, AwakeWaitsForTheObjectToBecomeActive) {
    GameObject* g = world.CreateObject("G");
    g->SetActive(false);
    g->AddComponent<Probe>();
    EXPECT_TRUE(journal().empty());
    g->SetActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateAndHooksRunInCreationOrder) {
    GameObject* g = world.CreateObject("G");
    AddProbe(g, "a");
    AddProbe(world.CreateObject("H"), "b");
    // Drops the Awake and OnEnable entries, which came before the frames.
    journal().clear();
    world.Frame(0.02);
    world.Frame(0.02);
    // Fixed updates begin once Start has run: the first frame has none yet for new components.
    std::vector<std::string> firstFrame{"a.Start",  "b.Start",      "a.Update",
                                        "b.Update", "a.LateUpdate", "b.LateUpdate"};
    std::vector<std::string> secondFrame{"a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                         "b.Update",      "a.LateUpdate",  "b.LateUpdate"};
    std::vector<std::string> all = firstFrame;
    all.insert(all.end(), secondFrame.begin(), secondFrame.end());
    EXPECT_EQ(journal(), all);
}

TEST_F(Lifecycle, DisablingTheObjectOrTheComponentStopsUpdates) {
    GameObject* g = world.CreateObject("G");
    Probe* p = AddProbe(g, "p");
    world.Frame(1.0 / 60);
    journal().clear();
    // The frame after this line and the one after SetActive(false) must leave no Update entry, so
    // the journal holds just the three switches.
    p->SetEnabled(false);
    world.Frame(1.0 / 60);
    p->SetEnabled(true);
    g->SetActive(false);
    world.Frame(1.0 / 60);
    EXPECT_EQ(journal(), (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.OnDisable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoEmpty) {
    GameObject* g = world.CreateObject("G");
    Probe* p = AddProbe(g, "p");
    GameObject* child = world.CreateObject("Child", g);
    Ref<GameObject> handle(g);
    Ref<Probe> probeHandle(p);
    Ref<GameObject> childHandle(child);
    world.Destroy(g);
    // Destroy only marks the object; until the frame ends the handle still finds it, and code that
    // holds it can go on using it.
    EXPECT_TRUE(handle);
    world.Frame(1.0 / 60);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probeHandle);
    // The child was never passed to Destroy and goes with its parent.
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(probeHandle.Get(), nullptr);
    EXPECT_EQ(journal().back(), "p.OnDestroy");
    EXPECT_EQ(world.Find("/G"), nullptr);
}

TEST_F(Lifecycle, OnDestroyMayAddObjectsAndComponentsToTheTreeBeingDestroyed) {
    GameObject* parent = world.CreateObject("Parent");
    for (const char* name : {"A", "B"})
        world.CreateObject(name, parent)->AddComponent<Debris>();
    world.Destroy(parent);
    world.Frame(1.0 / 60);
    // Objects added during the teardown have to go with the tree; none may be left behind as a
    // root.
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(Lifecycle, AChildLeavingInItsOnDestroyDoesNotSkipItsSibling) {
    GameObject* parent = world.CreateObject("Parent");
    // Trail has to come before Sibling. When it leaves, Sibling moves from index 1 to index 0, and
    // a walk over the live list by index would go on at 1 and miss it.
    world.CreateObject("Trail", parent)->AddComponent<Escapes>();
    AddProbe(world.CreateObject("Sibling", parent), "sibling");
    world.Destroy(parent);
    world.Frame(1.0 / 60);
    EXPECT_EQ(journal().back(), "sibling.OnDestroy");
}

TEST_F(Lifecycle, ASystemMayComeWhileTheFrameCallsTheOthers) {
    world.AddSystem(std::make_unique<SpawnsOnFrameBegin>(world));
    // Stands behind the spawning system, so the world still has a system to call after its list
    // has grown.
    world.AddSystem(std::make_unique<EngineSystem>());
    world.Frame(1.0 / 60);
    EXPECT_NE(world.GetSystem<LateSystem>(), nullptr);
}

TEST(CurrentWorld, IsNeverOneThatIsGone) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    const World* gone = first.get();
    first.reset();
    second.reset();
    // The worlds go in the order they came, so falling back from the second to the first would
    // give a pointer to a freed world. The pointer gone is compared and not followed.
    EXPECT_NE(World::Current(), gone);
}

TEST_F(Lifecycle, DelayedDestroyCountsGameSeconds) {
    GameObject* g = world.CreateObject("G");
    Ref<GameObject> handle(g);
    world.Destroy(g, 0.5);
    // With the scale at 0 the 60 frames add no game time, though a whole second of frame time
    // passes.
    world.clock().timeScale = 0;
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0 / 60);
    EXPECT_TRUE(handle);
    world.clock().timeScale = 1;
    // 29 frames are about 0.483 s, just short of the delay. The two frames after the check bring
    // it to 31/60, about 0.517 s, so the result does not hang on how 30/60 is rounded.
    for (int i = 0; i < 29; ++i)
        world.Frame(1.0 / 60);
    EXPECT_TRUE(handle);
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace vantrek
