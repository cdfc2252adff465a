#pragma once

#include <vector>

#include "engine/animation/AnimationMachine.h"
#include "engine/core/Object.h"

namespace vantrek {

class Component;
class GameObject;
struct FieldInfo;

// A tween tied to the object (and, for a field, the component) it changes in one machine.
class TweenBinding {
  public:
    // False, with a log line, when the target, its component or the field is not there.
    bool Bind(GameObject& machineObject, const StateTween& tween);
    std::vector<float> Read() const;
    // At progress 0..1 of the tween, already eased.
    void Write(const std::vector<float>& from, float progress) const;
    const StateTween& tween() const { return *tween_; }

  private:
    Json* Part(Json& whole) const;

    const StateTween* tween_ = nullptr;
    Ref<GameObject> target_;
    Ref<Component> component_;
    const FieldInfo* field_ = nullptr;
};

}  // namespace vantrek
