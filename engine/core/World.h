#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace vantrek {

class ContentLibrary;
class CopyRemap;

// Progress of a scene change requested with LoadSceneAsync.
struct SceneLoad {
    std::string scene;
    float progress = 0;
    bool isDone = false;
    std::string error;  // why the scene could not be loaded, when it could not
};

// The running game: scene objects, the clock, scheduled calls, routines and the platform
// systems, advanced one frame at a time by the front end or the simulator.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that component code and the static facades (Time, Input, ...) talk to:
    // the one most recently created and still alive.
    static World* Current();

    // One frame of `realDeltaTime` seconds. The order, every frame:
    //   1. input sampled, systems' OnFrameBegin (web replies arrive here)
    //   2. as many fixed steps as game time allows, each: FixedUpdate in creation order, then
    //      the systems' OnFixedStep (the physics step and its contact and trigger callbacks),
    //      then routines waiting for a fixed step
    //   3. Start of components that have not started
    //   4. Update in creation order
    //   5. scheduled calls that are due, then routines
    //   6. LateUpdate in creation order
    //   7. systems' OnAnimate (animation advance and its events)
    //   8. deferred and delayed destroys, then a requested scene change
    //   9. systems' OnFrameEnd (the preference store commits here); the front end renders after.
    void Frame(double realDeltaTime);
    void Shutdown();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    int64_t fixedStepCount() const { return fixedSteps_; }
    Scheduler& scheduler() { return scheduler_; }

    // Objects.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // An object outside the scene, for building trees before they are attached.
    std::unique_ptr<GameObject> CreateDetached(const std::string& name);
    // Puts a detached tree into the scene under `parent` (null: as a root) and activates it;
    // `beforeActivation` places it first, so that Awake already sees its place.
    GameObject* Attach(std::unique_ptr<GameObject> object, GameObject* parent,
                       const std::function<void(GameObject&)>& beforeActivation = {});
    // A copy outside the scene (see Instantiate).
    std::unique_ptr<GameObject> CopyDetached(const GameObject& original);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Moves whenever an object joins, leaves or moves within a tree of objects, or becomes active
    // or inactive: what a system derived from the hierarchy holds while it stays.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // "/Root/Child/..." in the scene, or "@Template/Child" among loaded templates.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;

    // Copies a whole subtree with its components and field values; references into the original
    // are re-pointed into the copy. With a position, it is world or local as asked.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                            std::optional<Vector3> position = std::nullopt, bool positionIsWorld = true);
    // Destroyed at the end of this frame, or after `delay` seconds of game time.
    void Destroy(Object* object, double delay = 0);

    // Templates (loaded from content on first use) live here, outside the scene and never active.
    GameObject& templateRoot() { return *templateRoot_; }

    // Scenes.
    void SetContent(ContentLibrary* content) { content_ = content; }
    ContentLibrary* content() const { return content_; }
    const std::string& sceneName() const { return sceneName_; }
    // Replaces the scene at the end of this frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    void LoadScene(const std::string& name) { LoadSceneAsync(name); }
    // Replaces the scene now (the simulator's load).
    void LoadSceneNow(const std::string& name);

    // Systems.
    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Routines (started through Component::StartRoutine).
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const Component& owner, RoutineId id);
    void StopRoutines(const Component& owner);
    size_t routineCount() const { return routines_.size(); }

  private:
    friend class GameObject;
    friend class Component;
    struct RunningRoutine {
        Ref<Component> owner;
        Routine::Handle handle;
        RoutineId id;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };

    std::unique_ptr<GameObject> CopyStructure(const GameObject& original, CopyRemap& remap,
                                              std::vector<std::pair<const Component*, Component*>>& pairs);
    void RegisterComponent(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void RunFixedStep();
    void RunStarts();
    void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), const char* hookName);
    static void CallHook(Component& c, void (Component::*hook)(), const char* hookName);
    void RunRoutines(bool fixedStepOnly);
    // True when the routine has finished or failed. The owner is a copy: a step may start routines,
    // which moves the list.
    static bool StepRoutine(Ref<Component> owner, Routine::Handle h);
    static RoutineWait::Kind InnermostWait(Routine::Handle h);
    void RunDestroys();
    void DestroyNow(Object& object);
    void DestroyObjectTree(GameObject& object);
    void DestroyComponentNow(Component& c);
    void ReplaceScene(const std::string& name);
    void ReplacePendingScene();
    void ForEachSystem(const char* step, const std::function<void(EngineSystem&)>& call);
    void CompactLists();
    void FreeStoppedRoutines();

    static World*& CurrentSlot();
    static std::vector<World*>& LiveWorlds();

    Clock clock_;
    int64_t fixedSteps_ = 0;
    uint64_t nextCreationIndex_ = 0;
    uint64_t hierarchyVersion_ = 0;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unique_ptr<GameObject> templateRoot_;
    std::vector<Ref<Component>> updateList_, fixedUpdateList_, lateUpdateList_, pendingStart_;
    std::vector<RunningRoutine> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool listsNeedCompaction_ = false;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    ContentLibrary* content_ = nullptr;
    std::string sceneName_;
    std::shared_ptr<SceneLoad> pendingScene_;
    bool shutDown_ = false;
};

}  // namespace vantrek
