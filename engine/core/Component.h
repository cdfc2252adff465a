#pragma once

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vantrek {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The world calls the hooks a class overrides:
// Awake when the object is first active, OnEnable/OnDisable with the object and the enabled
// flag, Start once before the first Update, then Update, FixedUpdate and LateUpdate.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    // The root of every component's class information, written out as VANTREK_COMPONENT does for
    // the classes below it.
    using VantrekSelf = Component;
    template <class Derived>
    requires(std::is_base_of_v<Component, Derived> &&
             !std::is_same_v<Component, Derived>) friend Component* VantrekReflectedBase(Derived*,
                                                                                         Component*);
    static const ClassInfo& StaticClass();
    virtual const ClassInfo& classInfo() const = 0;
    // This component is of that class or of one derived from it.
    bool IsA(const ClassInfo& cls) const { return class_->IsA(cls); }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}

    // Calls of this component's registered methods by name, on game time. They go on while the
    // component is disabled or its object inactive, until cancelled or the component is destroyed.
    void Invoke(const std::string& method, double delay);
    void InvokeRepeating(const std::string& method, double delay, double interval);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    // Calls a registered method now; unknown names are an error (ContentError).
    Json CallMethod(const std::string& method, const std::vector<Json>& args = {});

    // Routines stop when the object becomes inactive or the component is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

  private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    uint64_t creationIndex_ = 0;
    const ClassInfo* class_ =
        nullptr;  // classInfo(), kept when the world registers the component for lookups
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable has run and OnDisable has not
};

}  // namespace vantrek

// Component code always sees its object as well.
#include "engine/core/GameObject.h"
