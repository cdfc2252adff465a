#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace vantrek {

enum class Easing { linear, easeIn, easeOut, easeInOut, backOut };

// Progress 0..1 bent by the ease; backOut overshoots a little before it settles, for pop-ups.
inline float Ease(Easing easing, float t) {
    switch (easing) {
        case Easing::easeIn:
            return t * t;
        case Easing::easeOut:
            return t * (2 - t);
        case Easing::easeInOut:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::backOut: {
            constexpr float kOvershoot = 1.70158f;
            float u = t - 1;
            return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
        }
        case Easing::linear:
            break;
    }
    return t;
}

// A value of a state's target changing from one value to another over part of the state's time.
// Targets are paths below the machine's object ("" for the object itself). The value is one of
// the target's local position, rotation (Euler degrees) or scale, or a reflected field of one of
// its components ("Image.color.a", "RectTransform.size"): that is how a state fades or sizes a UI
// element without the animation knowing the UI.
struct StateTween {
    enum class Property { position, rotation, scale, field };
    std::string target;
    Property property = Property::position;
    std::string component, field;    // for Property::field
    std::vector<std::string> parts;  // parts of the field's value: "x", "a", "0", ...
    std::vector<float> from, to;     // no "from": the value the state found when it began
    float start = 0, duration = 0;
    Easing easing = Easing::linear;
};

// Something that happens once at a time within a state: a child switched on or off, or a method
// called by name on the components of the machine's object.
struct StateCue {
    float time = 0;
    std::string target;  // activation
    bool active = true;
    std::string method;  // event, when not empty
    std::vector<Json> args;
};

// To another state when a trigger is set, or, without a trigger, once the state has run
// `exitTime` seconds (by default its length).
struct StateTransition {
    std::string trigger;
    std::string to;
    float exitTime = -1;
};

struct MachineState {
    std::string name;
    float length = 0;
    std::vector<StateTween> tweens;
    std::vector<StateCue> cues;  // in time order
    std::vector<StateTransition> transitions;

    const StateTransition* Automatic() const {
        for (const StateTransition& t : transitions)
            if (t.trigger.empty()) return &t;
        return nullptr;
    }
};

struct AnimationMachine {
    std::string name;
    bool realTime = false;  // runs while the game clock is stopped
    std::string entry;
    std::map<std::string, MachineState> states;
    std::vector<StateTransition> fromAnyState;

    const MachineState* FindState(const std::string& state) const {
        auto it = states.find(state);
        return it == states.end() ? nullptr : &it->second;
    }
};

}  // namespace vantrek
