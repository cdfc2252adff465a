/*
 * Gives a component its link to the object and world around it. Delayed calls go to the world's
 * scheduler and routines to the world, each filed under this component so that they can be
 * cancelled together. Calls by name look the method up in the reflected class information first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vantrek {

VANTREK_REGISTER_ABSTRACT_COMPONENT(Component);

Transform& Component::transform() const {
    return owner_->transform;
}
World& Component::world() const {
    return owner_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy() && !destroyPending();
}

// Under an inactive owner only the flag changes, and no hook runs from here. Otherwise enabling
// goes through the world, and disabling calls OnDisable only if enableNotified_ is set, which is
// cleared first so that OnDisable can't run twice for it.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!owner_->activeInHierarchy()) return;
    if (value)
        world().ActivateComponent(*this);
    else if (enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

namespace {
const MethodInfo* FindCallable(const Component& c, const std::string& method) {
    const MethodInfo* m = c.classInfo().FindMethod(method);
    // A misspelt name would otherwise go unnoticed until a player misses what it should have done.
    if (!m)
        Log::Error(c.classInfo().name, " on ", c.gameObject().Path(), " has no method ", method,
                   " to call by name");
    return m;
}
}  // namespace

// The scheduler gets a due time, not a delay: at clock time 10 a delay of 2 gives 12. An unknown
// method is logged and nothing is scheduled.
void Component::Invoke(const std::string& method, double delay) {
    if (const MethodInfo* m = FindCallable(*this, method))
        world().scheduler().Add(*this, *m, world().clock().time + delay, 0);
}

void Component::InvokeRepeating(const std::string& method, double delay, double interval) {
    if (const MethodInfo* m = FindCallable(*this, method))
        world().scheduler().Add(*this, *m, world().clock().time + delay, interval);
}

void Component::CancelInvoke() {
    world().scheduler().Cancel(*this);
}
void Component::CancelInvoke(const std::string& method) {
    world().scheduler().Cancel(*this, method);
}
bool Component::IsInvoking() const {
    return world().scheduler().IsScheduled(*this);
}
bool Component::IsInvoking(const std::string& method) const {
    return world().scheduler().IsScheduled(*this, method);
}

// Unlike Invoke, this throws on an unknown name, so the caller learns of it at once.
Json Component::CallMethod(const std::string& method, const std::vector<Json>& args) {
    const MethodInfo* m = classInfo().FindMethod(method);
    if (!m) throw ContentError(classInfo().name + " has no method " + method);
    // The instance travels as a void pointer that ClassBuilder casts back to Component first, so
    // it must be passed as exactly that type.
    return m->Invoke(static_cast<Component*>(this), args);
}

RoutineId Component::StartRoutine(Routine routine) {
    return world().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    world().StopRoutine(*this, id);
}
void Component::StopAllRoutines() {
    world().StopRoutines(*this);
}

}  // namespace vantrek
