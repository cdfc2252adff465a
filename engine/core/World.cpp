#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/device/Input.h"

namespace vantrek {

World*& World::CurrentSlot() {
    static World* current = nullptr;
    return current;
}

World* World::Current() {
    return CurrentSlot();
}

std::vector<World*>& World::LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

World::World() : templateRoot_(std::make_unique<GameObject>(*this, "templates")) {
    templateRoot_->SetActive(false);
    LiveWorlds().push_back(this);
    CurrentSlot() = this;
}

World::~World() {
    Shutdown();
    // Run every OnDestroy while the world is still whole, then free.
    while (!roots_.empty())
        DestroyNow(*roots_.back());
    DestroyObjectTree(*templateRoot_);
    for (RunningRoutine& r : routines_)
        r.handle.destroy();
    routines_.clear();
    roots_.clear();
    templateRoot_.reset();
    systems_.clear();
    // Worlds may go in any order; the current one falls back to the newest that is still alive.
    std::erase(LiveWorlds(), this);
    if (CurrentSlot() == this) CurrentSlot() = LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

void World::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    ForEachSystem("OnShutdown", [](EngineSystem& s) { s.OnShutdown(); });
}

void World::Frame(double realDeltaTime) {
    World* outer = CurrentSlot();
    CurrentSlot() = this;

    clock_.unscaledDeltaTime = realDeltaTime;
    clock_.unscaledTime += realDeltaTime;
    // Capped before and after scaling: a fast-forward must not turn a hitch into a burst of fixed steps.
    clock_.deltaTime = std::min(std::min(realDeltaTime, Clock::kMaximumDeltaTime) * clock_.timeScale,
                                Clock::kMaximumDeltaTime);
    clock_.time += clock_.deltaTime;
    ++clock_.frameCount;

    Input::Sample();
    ForEachSystem("OnFrameBegin", [](EngineSystem& s) { s.OnFrameBegin(); });

    // Fixed steps catch up with game time.
    while (Clock::Reached(clock_.fixedTime + Clock::kFixedDeltaTime, clock_.time))
        RunFixedStep();

    RunStarts();
    RunHook(updateList_, &Component::Update, "Update");
    scheduler_.RunDue(clock_.time);
    RunRoutines(false);
    RunHook(lateUpdateList_, &Component::LateUpdate, "LateUpdate");
    ForEachSystem("OnAnimate", [&](EngineSystem& s) {
        s.OnAnimate(static_cast<float>(clock_.deltaTime), static_cast<float>(realDeltaTime));
    });
    RunDestroys();
    if (pendingScene_) ReplacePendingScene();
    ForEachSystem("OnFrameEnd", [](EngineSystem& s) { s.OnFrameEnd(); });
    CompactLists();

    CurrentSlot() = outer;
}

void World::RunFixedStep() {
    clock_.fixedTime += Clock::kFixedDeltaTime;
    clock_.inFixedStep = true;
    RunHook(fixedUpdateList_, &Component::FixedUpdate, "FixedUpdate");
    ForEachSystem("OnFixedStep",
                  [](EngineSystem& s) { s.OnFixedStep(static_cast<float>(Clock::kFixedDeltaTime)); });
    ++fixedSteps_;
    RunRoutines(true);
    clock_.inFixedStep = false;
}

void World::RunStarts() {
    // Components created by a Start wait for the next frame, like those created in Update.
    size_t count = pendingStart_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        CallHook(*c, &Component::Start, "Start");
    }
    std::erase_if(pendingStart_, [](const Ref<Component>& r) { return !r || r->started_; });
}

void World::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), const char* hookName) {
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].Get();
        if (c && c->started_ && c->isActiveAndEnabled()) CallHook(*c, hook, hookName);
    }
}

void World::CallHook(Component& c, void (Component::*hook)(), const char* hookName) {
    // A failing component is reported and the frame goes on with the others, as a player would want.
    try {
        (c.*hook)();
    } catch (...) {
        Log::Error(c.classInfo().name, " on ", c.gameObject().Path(), ": ", hookName,
                   " failed: ", DescribeCurrentException());
    }
}

void World::RegisterComponent(Component& c) {
    c.creationIndex_ = nextCreationIndex_++;
    c.class_ = &c.classInfo();
    uint32_t hooks = c.class_->hooks;
    if (hooks & hookUpdate) updateList_.emplace_back(&c);
    if (hooks & hookFixedUpdate) fixedUpdateList_.emplace_back(&c);
    if (hooks & hookLateUpdate) lateUpdateList_.emplace_back(&c);
}

void World::ActivateComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        CallHook(c, &Component::Awake, "Awake");
    }
    if (!c.enabled_ || c.enableNotified_ || !c.gameObject().activeInHierarchy() || c.destroyPending()) return;
    c.enableNotified_ = true;
    CallHook(c, &Component::OnEnable, "OnEnable");
    if (!c.started_) pendingStart_.emplace_back(&c);
}

void World::DeactivateComponent(Component& c) {
    StopRoutines(c);
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    CallHook(c, &Component::OnDisable, "OnDisable");
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    return Attach(CreateDetached(name), parent);
}

std::unique_ptr<GameObject> World::CreateDetached(const std::string& name) {
    return std::make_unique<GameObject>(*this, name);
}

GameObject* World::Attach(std::unique_ptr<GameObject> object, GameObject* parent,
                          const std::function<void(GameObject&)>& beforeActivation) {
    GameObject* raw = object.get();
    raw->parent_ = parent;
    raw->SetAttachedInTree(parent ? parent->attached_ : true);
    if (parent)
        parent->children_.push_back(std::move(object));
    else
        roots_.push_back(std::move(object));
    ++hierarchyVersion_;
    if (beforeActivation) beforeActivation(*raw);
    raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    return raw;
}

GameObject* World::Find(std::string_view path) const {
    if (path.starts_with("@")) {
        path.remove_prefix(1);
        return templateRoot_->Find(path);
    }
    return FindFromRoots(roots_, path);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->activeInHierarchy() && g->tag == tag && !g->destroyPending()) return g;
        for (size_t i = g->children_.size(); i-- > 0;)
            stack.push_back(g->children_[i].get());
    }
    return nullptr;
}

void World::Destroy(Object* object, double delay) {
    if (!object) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(object), clock_.time + delay});
        return;
    }
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void World::RunDestroys() {
    for (DelayedDestroy& d : delayedDestroys_) {
        if (d.target && Clock::Reached(d.due, clock_.time)) {
            Destroy(d.target.Get());
            d.target = nullptr;
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (Ref<Object>& r : batch)
            if (Object* o = r.Get()) DestroyNow(*o);
    }
}

void World::DestroyNow(Object& object) {
    listsNeedCompaction_ = true;
    if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*c);
        return;
    }
    auto& g = static_cast<GameObject&>(object);
    if (g.activeInHierarchy_) {
        g.activeSelf_ = false;
        g.UpdateActiveInHierarchy(false);
    }
    DestroyObjectTree(g);
    FreeStoppedRoutines();
    std::unique_ptr<GameObject> owned = g.DetachFromParent();
}

void World::DestroyObjectTree(GameObject& object) {
    // By index: an OnDestroy may add children or components to the tree that is going, or move a
    // child out of it, and then the next one has taken its place.
    for (size_t i = 0; i < object.children_.size();) {
        GameObject* child = object.children_[i].get();
        DestroyObjectTree(*child);
        if (i < object.children_.size() && object.children_[i].get() == child) ++i;
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        scheduler_.Cancel(c);
        StopRoutines(c);
        if (c.awoken_) {
            c.awoken_ = false;
            CallHook(c, &Component::OnDestroy, "OnDestroy");
        }
    }
}

void World::DestroyComponentNow(Component& c) {
    GameObject& owner = c.gameObject();
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        CallHook(c, &Component::OnDisable, "OnDisable");
    }
    scheduler_.Cancel(c);
    StopRoutines(c);
    if (c.awoken_) CallHook(c, &Component::OnDestroy, "OnDestroy");
    FreeStoppedRoutines();
    auto& list = owner.components_;
    std::erase_if(list, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::CompactLists() {
    if (!listsNeedCompaction_) return;
    listsNeedCompaction_ = false;
    auto dead = [](const Ref<Component>& r) { return !r; };
    std::erase_if(updateList_, dead);
    std::erase_if(fixedUpdateList_, dead);
    std::erase_if(lateUpdateList_, dead);
    std::erase_if(pendingStart_, dead);
    FreeStoppedRoutines();
}

void World::FreeStoppedRoutines() {
    // Never while a routine runs; and before a destroyed component goes, because a routine's
    // locals may still touch it as they are let go. They are let go once out of the list, which
    // their destructors might otherwise change under us.
    std::vector<Routine::Handle> stopped;
    std::erase_if(routines_, [&stopped](const RunningRoutine& r) {
        if (r.owner) return false;
        stopped.push_back(r.handle);
        return true;
    });
    for (Routine::Handle h : stopped)
        h.destroy();
}

RoutineId World::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("routine not started: ", owner.gameObject().Path(), " is inactive");
        h.destroy();
        return 0;
    }
    // Listed before its first step, so that a stop or deactivation during that step finds it.
    RoutineId id = nextRoutineId_++;
    routines_.push_back({Ref<Component>(&owner), h, id});
    if (StepRoutine(Ref<Component>(&owner), h)) StopRoutine(owner, id);
    return id;
}

bool World::StepRoutine(Ref<Component> owner, Routine::Handle h) {
    // A routine that fails, or whose condition fails, ends there; its component and the frame go on.
    try {
        return Routine::Step(h);
    } catch (...) {
        if (Component* c = owner.Get())
            Log::Error(c->classInfo().name, " on ", c->gameObject().Path(),
                       ": routine failed: ", DescribeCurrentException());
        else
            Log::Error("routine of a removed component failed: ", DescribeCurrentException());
        return true;
    }
}

void World::StopRoutine(const Component& owner, RoutineId id) {
    for (RunningRoutine& r : routines_)
        if (r.id == id && r.owner.Get() == &owner) r.owner = nullptr;
    listsNeedCompaction_ = true;
}

void World::StopRoutines(const Component& owner) {
    for (RunningRoutine& r : routines_)
        if (r.owner.Get() == &owner) {
            r.owner = nullptr;
            listsNeedCompaction_ = true;
        }
}

void World::RunRoutines(bool fixedStepOnly) {
    // Routines started meanwhile take their first step in StartRoutine; they go on next frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!routines_[i].owner) continue;
        Routine::Handle h = routines_[i].handle;
        if (fixedStepOnly && InnermostWait(h) != RoutineWait::Kind::fixedStep) continue;
        if (StepRoutine(routines_[i].owner, h)) {
            routines_[i].owner = nullptr;
            listsNeedCompaction_ = true;
        }
    }
    CompactLists();
}

RoutineWait::Kind World::InnermostWait(Routine::Handle h) {
    while (h.promise().child)
        h = h.promise().child;
    return h.promise().wait.kind;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    pendingScene_ = std::make_shared<SceneLoad>();
    pendingScene_->scene = name;
    return pendingScene_;
}

void World::LoadSceneNow(const std::string& name) {
    LoadSceneAsync(name);
    ReplaceScene(name);
}

void World::ReplacePendingScene() {
    // Asked for by the game during a frame: a scene that cannot be built is reported on its load and in
    // the log, and the frame ends normally with the current scene.
    std::shared_ptr<SceneLoad> load = pendingScene_;
    try {
        ReplaceScene(load->scene);
    } catch (...) {
        load->error = DescribeCurrentException();
        Log::Error("scene ", load->scene, " not loaded: ", load->error);
    }
}

void World::ReplaceScene(const std::string& name) {
    std::shared_ptr<SceneLoad> load = std::move(pendingScene_);
    pendingScene_ = nullptr;
    if (!content_) throw ContentError("no content to load the scene " + name + " from");
    // Build first: a scene that fails to load leaves the current one as it is.
    std::vector<std::unique_ptr<GameObject>> arriving =
        content_->BuildScene(*this, name, content_->SceneJson(name));
    load->progress = 0.5f;
    // Handles: a leaving object's OnDisable may take another one under itself, and with it away.
    std::vector<Ref<GameObject>> leaving;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad) leaving.emplace_back(r.get());
    for (const Ref<GameObject>& g : leaving)
        if (g) DestroyNow(*g);
    sceneName_ = name;
    for (auto& object : arriving)
        Attach(std::move(object), nullptr);
    load->progress = 1;
    load->isDone = true;
    Log::Info("scene ", name, " loaded");
}

void World::AddSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(std::move(system));
}

void World::ForEachSystem(const char* step, const std::function<void(EngineSystem&)>& call) {
    // By index: game code a system calls may install another system (physics comes with the first
    // collider), which joins in at once. A failure (of game code called back, mostly) is reported and
    // the other systems go on: the frame must end, and the store must commit.
    for (size_t i = 0; i < systems_.size(); ++i) {
        try {
            call(*systems_[i]);
        } catch (...) {
            Log::Error(step, " of an engine system failed: ", DescribeCurrentException());
        }
    }
}

}  // namespace vantrek
