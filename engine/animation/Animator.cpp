/*
 * Steps an object through a machine's states. Awake looks up machine_, which OnEnable needs to
 * enter the entry state; without a machine, state_ stays null and Advance does nothing. Advance
 * decides how long the current state runs and when the next one takes over, and Run writes the
 * tweens and fires the cues of that stretch. Cues call game code that may change the state or
 * switch the object off, so Run tells Advance whether to go on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vantrek {

namespace {
// A machine whose states all take no time must not spin for ever within one frame.
constexpr int kMaxStatesPerAdvance = 8;
}  // namespace

VANTREK_REGISTER_COMPONENT(Animator);

void Animator::Reflect(ClassBuilder<Animator>& t) {
    t.Field("machine", &Animator::machine)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("IsInState", &Animator::IsInState)
        .Method("CurrentState", &Animator::currentState);
}

void Animator::Awake() {
    AnimationSystem& system = AnimationSystem::Install(world());
    system.Register(*this);
    machine_ = system.library().FindMachine(machine);
    if (!machine_)
        Log::Error("Animator on ", gameObject().Path(), ": no machine '", machine, "' in content/animation");
}

void Animator::OnDestroy() {
    // GetSystem rather than Install, so that destroying an animator does not add a system to the
    // world.
    if (auto* system = world().GetSystem<AnimationSystem>()) system->Unregister(*this);
}

void Animator::OnEnable() {
    // Triggers set while the object was off are lost here: switch it on first, then set the
    // trigger.
    triggers_.clear();
    if (machine_) Enter(machine_->entry);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
        triggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(triggers_, trigger);
}

bool Animator::IsInState(const std::string& state) const {
    return state_ && state_->name == state;
}

const std::string& Animator::currentState() const {
    static const std::string kNone;
    return state_ ? state_->name : kNone;
}

void Animator::Enter(const std::string& state) {
    state_ = machine_->FindState(state);
    time_ = 0;
    justEntered_ = true;
    tweens_.clear();
    tweenFrom_.clear();
    // tweens_ and tweenFrom_ match index for index, so a tween that fails to bind is left out of
    // both.
    for (const StateTween& tween : state_->tweens) {
        TweenBinding binding;
        if (!binding.Bind(gameObject(), tween)) continue;
        tweenFrom_.push_back(tween.from.empty() ? binding.Read() : tween.from);
        tweens_.push_back(std::move(binding));
    }
}

bool Animator::TakeTrigger(const std::vector<StateTransition>& transitions) {
    // With several triggers set, the order of this list decides, not the order they were set in.
    for (const StateTransition& t : transitions) {
        if (t.trigger.empty()) continue;
        auto set = std::find(triggers_.begin(), triggers_.end(), t.trigger);
        if (set == triggers_.end()) continue;
        triggers_.erase(set);
        Enter(t.to);
        return true;
    }
    return false;
}

bool Animator::TakeTriggerTransition() {
    return TakeTrigger(state_->transitions) || TakeTrigger(machine_->fromAnyState);
}

void Animator::Advance(float deltaTime) {
    if (!state_) return;
    float remaining = deltaTime;
    for (int changes = 0; changes < kMaxStatesPerAdvance; ++changes) {
        // Checked before time, so a set trigger beats an automatic exit due in the same frame; the
        // new state gets all the remaining time.
        if (TakeTriggerTransition()) continue;
        // -1 lets a cue at time 0 pass the exclusive lower bound in Run; later steps start at
        // time_, so a cue at the last end does not fire twice.
        float from = justEntered_ ? -1.0f : time_;
        justEntered_ = false;
        float to = time_ + remaining;
        const StateTransition* automatic = state_->Automatic();
        bool leaves = automatic && to >= automatic->exitTime;
        float end = leaves ? automatic->exitTime : to;
        if (!Run(from, end) || !leaves) return;
        // Time past the exit goes to the next state: at 0.4 with 0.3 remaining and an exit at 0.5,
        // `to` is 0.7 and 0.2 is left over.
        remaining = to - end;
        Enter(automatic->to);
    }
}

bool Animator::Run(float from, float to) {
    time_ = std::max(to, 0.0f);
    // Tweens come before cues, so called methods find the values of this step's end. A tween that
    // has not started yet holds its target at the starting value; with start 0.2 and duration 0.4,
    // time 0.3 gives progress 0.25.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        const StateTween& tween = tweens_[i].tween();
        float progress = tween.duration > 0 ? std::clamp((time_ - tween.start) / tween.duration, 0.0f, 1.0f)
                                            : (time_ >= tween.start ? 1.0f : 0.0f);
        tweens_[i].Write(tweenFrom_[i], Ease(tween.easing, progress));
    }
    const MachineState* running = state_;
    for (const StateCue& cue : running->cues) {
        if (cue.time <= from || cue.time > to) continue;
        if (cue.method.empty()) {
            GameObject* target = cue.target.empty() ? &gameObject() : gameObject().Find(cue.target);
            if (target)
                target->SetActive(cue.active);
            else
                Log::Error("Animator on ", gameObject().Path(), ": no object '", cue.target, "' to switch");
        } else {
            gameObject().SendMessage(cue.method, cue.args);
        }
        // A cue may switch this animator's object off, which starts it over when it comes back.
        if (!isActiveAndEnabled() || state_ != running) return false;
    }
    return true;
}

}  // namespace vantrek
