#pragma once

#include <SDL2/SDL.h>

#include <functional>

namespace vantrek::test {

// A game controller made with SDL's virtual joystick layer: it is plugged in when made and pulled out
// when destroyed (or by Unplug), and its stick and buttons are set as a player would hold them. The
// events they make reach the game through `deliver`, called by Pump for each pending SDL event.
class VirtualGamepad {
  public:
    explicit VirtualGamepad(const char* name = "Vantrek Test Pad");
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    void Stick(SDL_GameControllerAxis axis, Sint16 value);
    // A press and its release.
    void Press(SDL_GameControllerButton button);
    void Unplug();
    bool plugged() const { return joystick_ != nullptr; }

    // Hands every pending SDL event to `deliver`.
    static void Pump(const std::function<void(const SDL_Event&)>& deliver);

  private:
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace vantrek::test
