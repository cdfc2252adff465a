#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationMachine.h"
#include "engine/animation/TweenBinding.h"
#include "engine/core/Component.h"

namespace vantrek {

// Runs a state machine from content on its object: what each state does (tweens, switching
// children, calling methods by name) and when it moves on (a trigger, or the end of its time).
// Each time it is enabled it starts over in the entry state with no trigger set, so a dialog
// that is switched on and given "TriOpen" always opens from the start. A trigger stays set until
// a transition uses it or it is reset. It runs on game time, or on real time where the machine
// says so.
class Animator : public Component {
    VANTREK_COMPONENT(Animator)
    static void Reflect(ClassBuilder<Animator>& t);

    std::string machine;  // name of a machine in content/animation

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsInState(const std::string& state) const;
    // "" while the machine is missing.
    const std::string& currentState() const;
    float stateTime() const { return time_; }
    bool usesRealTime() const { return machine_ && machine_->realTime; }

    void Advance(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool TakeTriggerTransition();
    bool TakeTrigger(const std::vector<StateTransition>& transitions);
    void Enter(const std::string& state);
    // Runs the state from `from` (exclusive; -1 right after entering) to `to` (inclusive); false
    // when a cue switched the animator off.
    bool Run(float from, float to);

    const AnimationMachine* machine_ = nullptr;
    const MachineState* state_ = nullptr;
    float time_ = 0;
    bool justEntered_ = false;
    std::vector<std::string> triggers_;
    std::vector<TweenBinding> tweens_;
    std::vector<std::vector<float>> tweenFrom_;
};

}  // namespace vantrek
