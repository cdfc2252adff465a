#include "engine/device/Haptics.h"

#include <algorithm>
#include <map>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Phones whose browser has no vibrator (Safari) have no navigator.vibrate. The body is JavaScript,
// which clang-format would break.
// clang-format off
EM_JS(void, VibrateBrowser, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});
// clang-format on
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
    VibrateBrowser(milliseconds);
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
