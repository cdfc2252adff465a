#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/device/Controls.h"
#include "render/DesktopGamepad.h"

union SDL_Event;

namespace vantrek {

class World;

// Turns SDL events into the game's input: the mouse and touch as the pointer (a double click is two
// quick taps, as on the phone), the keys bound in Controls (by default arrows and WASD as swipes, space
// as the double tap, P as the pause button), Escape and Backspace as the back key, losing the focus or
// being hidden as a phone's leaving the game, typing into a focused text input, and the game
// controllers' moves (DesktopGamepad) as the keys' own. Keyboard and controller gestures are played out
// over several frames, as a finger would make them, so that the game's own swipe reading sees them.
// While the settings dialog waits for a key to bind, the next key is bound instead (Escape gives up).
class DesktopInput {
  public:
    DesktopInput(int screenWidth, int screenHeight) { Resize(screenWidth, screenHeight); }

    // The screen in pixels; mouse positions come in window points, `pixelsPerPoint` of them to a pixel.
    void Resize(int screenWidth, int screenHeight, float pixelsPerPoint = 1);
    // Returns false when the event asks the game to close.
    bool Handle(const SDL_Event& event, World& world);
    // Feeds the next step of a keyboard gesture; call once per frame.
    void Step();
    bool gestureRunning() const { return !steps_.empty(); }

    // True while a run is being played: the controller's B button then rolls instead of going back.
    std::function<bool()> runPlaying;

    // Told of every scene handler the keys or the window called (a recording keeps them).
    std::function<void(const std::string& method)> handlerCalled;

  private:
    void Key(int key, World& world);
    void Play(const GamepadMove& move, World& world);
    void Act(ControlAction action, World& world);
    void Swipe(Vector2 direction);
    void DoubleTap();
    void CallHandler(World& world, const char* method);
    void Pause(World& world);
    // A window that loses the focus pauses a run, as the back key would.
    void FocusLost(World& world);
    Vector2 ToScreen(int x, int y) const;
    Vector2 centre() const { return {width_ / 2.0f, height_ / 2.0f}; }

    int width_ = 480, height_ = 800;
    float windowScale_ = 1;
    float pixelsPerPoint_ = 1;
    bool dragging_ = false;
    std::deque<std::function<void()>> steps_;
    DesktopGamepad gamepad_;
};

}  // namespace vantrek
