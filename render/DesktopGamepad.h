#pragma once

#include <map>
#include <optional>

#include "engine/device/Controls.h"

union SDL_Event;
struct _SDL_GameController;

namespace vantrek {

// What one controller event asks for: a move of the keyboard's bindings, the back key, or a button that
// rolls in a run and goes back everywhere else.
struct GamepadMove {
    std::optional<ControlAction> action;
    bool back = false;
};

// The game controllers (SDL's controller layer): each is opened as it is plugged in and closed when it
// is pulled out, and the last one plugged in is named in Controls for the settings dialog. The left
// stick and the d-pad change lanes, jump (up) and roll (down); the stick counts once it is pushed past
// half way and again only after it came back near the middle, so that a held stick makes one move.
// Buttons: A jumps, B rolls in a run and is the back key elsewhere, either shoulder rides the
// hoverboard, Start pauses, Back is the back key.
class DesktopGamepad {
  public:
    DesktopGamepad();
    ~DesktopGamepad();
    DesktopGamepad(const DesktopGamepad&) = delete;
    DesktopGamepad& operator=(const DesktopGamepad&) = delete;

    // The move an event makes, if any; arrivals and removals of controllers are taken here as well.
    std::optional<GamepadMove> Handle(const SDL_Event& event);
    size_t connected() const { return open_.size(); }

  private:
    // One stick axis: -1, 0 or 1 as it was last pushed.
    struct StickAxis {
        int pushed = 0;
    };
    void Added(int deviceIndex);
    void Removed(int instance);
    static std::optional<GamepadMove> Button(int button);
    static std::optional<GamepadMove> Stick(StickAxis& axis, int value, ControlAction negative,
                                            ControlAction positive);

    bool initialised_ = false;
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int pluggedAt = 0;  // the count of controllers plugged in before it
    };
    void NameTheLatest() const;

    std::map<int, Pad> open_;  // by joystick instance
    int rumble_ = 0;           // the motor that rumbles them (Haptics)
    int plugged_ = 0;
    StickAxis stickX_, stickY_;
};

}  // namespace vantrek
