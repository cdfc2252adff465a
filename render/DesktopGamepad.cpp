/*
 * Turns SDL controller events into moves and keeps the set of open controllers that the rumble
 * motor drives. Handle is the single entry: arrivals and removals update `open_` and the name in
 * Controls and yield no move, while button presses and left stick motion go through Button and
 * Stick, which return one. Nothing is acted on here; the caller carries out the returned move.
 */
#include "render/DesktopGamepad.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/device/Haptics.h"

namespace vantrek {

namespace {

// A stick counts as pushed past half way, and as let go once it is back within a quarter of the middle.
constexpr int kStickPushed = SDL_JOYSTICK_AXIS_MAX / 2;
// The gap between the two limits (about 8191 and 16383) keeps a stick that trembles around half
// way from making a move at each crossing.
constexpr int kStickReleased = SDL_JOYSTICK_AXIS_MAX / 4;

GamepadMove Act(ControlAction action) {
    return {action, false};
}

}  // namespace

DesktopGamepad::DesktopGamepad() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!initialised_) Log::Info("gamepad: no game controllers (", SDL_GetError(), ")");
    // The game's pulses (a crash) rumble every controller held, the heavy motor a little softer.
    rumble_ = Haptics::AddMotor([this](int milliseconds) {
        for (const auto& [instance, pad] : open_)
            SDL_GameControllerRumble(pad.controller, 0xC000, 0xFFFF, static_cast<Uint32>(milliseconds));
    });
}

// The motor goes first, because its callback captures `this` and walks `open_`. Controllers are
// closed before their subsystem quits, and it quits only if this object started it, as SDL counts
// the starts.
DesktopGamepad::~DesktopGamepad() {
    Haptics::RemoveMotor(rumble_);
    for (const auto& [instance, pad] : open_)
        SDL_GameControllerClose(pad.controller);
    open_.clear();
    Controls::SetControllerName("");
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<GamepadMove> DesktopGamepad::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL passes a device index on arrival but an instance id on removal, which is why
            // Added looks the instance up before storing the controller.
            Added(e.cdevice.which);
            return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(e.cdevice.which);
            return std::nullopt;
        case SDL_CONTROLLERBUTTONDOWN:
            return Button(e.cbutton.button);
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                return Stick(stickX_, e.caxis.value, ControlAction::left, ControlAction::right);
            // The stick's y grows downwards.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                return Stick(stickY_, e.caxis.value, ControlAction::jump, ControlAction::roll);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void DesktopGamepad::Added(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Info("gamepad: cannot open controller ", deviceIndex, " (", SDL_GetError(), ")");
        return;
    }
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // A controller that is there at start is announced once more when the layer opens.
    if (open_.contains(instance)) {
        // SDL counts the opens of one controller, so this second open needs its own close; the
        // entry in `open_` keeps the first.
        SDL_GameControllerClose(controller);
        return;
    }
    // `plugged_` never goes down, so a later arrival has the higher number even after others were
    // pulled out.
    open_[instance] = {controller, plugged_++};
    NameTheLatest();
    Log::Info("gamepad: ", Controls::controllerName(), " connected");
}

void DesktopGamepad::Removed(int instance) {
    const auto found = open_.find(instance);
    if (found == open_.end()) return;
    Log::Info("gamepad: ", SDL_GameControllerName(found->second.controller), " disconnected");
    SDL_GameControllerClose(found->second.controller);
    open_.erase(found);
    // The axis state is shared by all controllers. One pulled out with its stick held sends no
    // return to the middle, and the next push that way would be swallowed.
    stickX_ = stickY_ = {};
    NameTheLatest();
}

void DesktopGamepad::NameTheLatest() const {
    const Pad* latest = nullptr;
    for (const auto& [instance, pad] : open_)
        if (!latest || pad.pluggedAt > latest->pluggedAt) latest = &pad;
    const char* name = latest ? SDL_GameControllerName(latest->controller) : nullptr;
    // An empty name stands for no controller, so one that SDL cannot name is shown as "?".
    Controls::SetControllerName(latest ? (name ? name : "?") : "");
}

std::optional<GamepadMove> DesktopGamepad::Button(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Act(ControlAction::left);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Act(ControlAction::right);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_A:
            return Act(ControlAction::jump);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Act(ControlAction::roll);
        case SDL_CONTROLLER_BUTTON_B:
            // Both an action and `back` are set: the choice depends on whether a run is playing,
            // which is not known here.
            return GamepadMove{ControlAction::roll, true};
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Act(ControlAction::hoverboard);
        case SDL_CONTROLLER_BUTTON_START:
            return Act(ControlAction::pause);
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadMove{std::nullopt, true};
        default:
            return std::nullopt;
    }
}

// For the x axis from rest, 20000 gives one right move; 12000 and then 18000 give nothing, as
// `pushed` is still 1; 5000 clears it. A swing straight to -20000 gives a left move even without a
// stop in the middle.
std::optional<GamepadMove> DesktopGamepad::Stick(StickAxis& axis, int value, ControlAction negative,
                                                 ControlAction positive) {
    if (std::abs(value) <= kStickReleased) {
        axis.pushed = 0;
        return std::nullopt;
    }
    const int direction = value < 0 ? -1 : 1;
    if (std::abs(value) < kStickPushed || axis.pushed == direction) return std::nullopt;
    axis.pushed = direction;
    return Act(direction < 0 ? negative : positive);
}

}  // namespace vantrek
