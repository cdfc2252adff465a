#include "engine/device/Haptics.h"

#include <algorithm>
#include <map>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vantrek {

namespace {

struct HapticsState {
    std::map<int, Haptics::Motor> motors;
    int nextId = 1;
    int pulses = 0;
    int lastMilliseconds = 0;
};

HapticsState& state() {
    static HapticsState s;
    return s;
}

}  // namespace

int Haptics::AddMotor(Motor motor) {
    const int id = state().nextId++;
    state().motors.emplace(id, std::move(motor));
    return id;
}

void Haptics::RemoveMotor(int id) {
    state().motors.erase(id);
}

void Haptics::Pulse(int milliseconds) {
    milliseconds = std::clamp(milliseconds, 1, 5000);
    ++state().pulses;
    state().lastMilliseconds = milliseconds;
#ifdef __EMSCRIPTEN__
    // Phones whose browser has no vibrator (Safari) have no navigator.vibrate.
    EM_ASM(
        {
            if (navigator.vibrate) navigator.vibrate($0);
        },
        milliseconds);
#endif
    for (const auto& [id, motor] : state().motors)
        motor(milliseconds);
}

int Haptics::pulses() {
    return state().pulses;
}

int Haptics::lastMilliseconds() {
    return state().lastMilliseconds;
}

}  // namespace vantrek
