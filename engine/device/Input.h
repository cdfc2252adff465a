#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace vantrek {

// One thing the player did, as fed to Input: a pointer pressed, moved or lifted, a key, typed text.
struct InputEvent {
    enum class Kind { down, move, up, key, text } kind = Kind::up;
    Vector2 position;
    int code = 0;
    std::string text;
};

// Pointer (touch or mouse alike) and keys as the game reads them in a frame. The front end or
// the simulator feeds events at any time; World::Frame samples them once at the frame's start.
class Input {
  public:
    static constexpr int kBackKey = 27;
    // The desktop's F3: shows and hides the debug overlay.
    static constexpr int kDebugKey = 1003;

    // Feeding, in screen pixels with y growing upwards.
    static void FeedPointerDown(Vector2 position);
    static void FeedPointerMove(Vector2 position);
    static void FeedPointerUp();
    static void FeedKey(int code);
    // Characters typed on a keyboard, UTF-8; "\b" stands for backspace and "\n" for enter.
    static void FeedText(const std::string& utf8);
    static void Feed(const InputEvent& event);

    // Reading, during a frame.
    static bool GetPointerDown() { return state().down; }
    static bool GetPointer() { return state().held; }
    static bool GetPointerUp() { return state().up; }
    static Vector2 pointerPosition() { return state().position; }
    static bool GetKeyDown(int code);
    // The characters typed since the last frame, in order.
    static const std::string& inputString() { return state().typed; }

    static void Sample();
    static void Reset();
    // What the last Sample took, in the order it was fed (what a recording of the frame holds).
    static const std::vector<InputEvent>& sampled();

  private:
    struct State {
        bool down = false, held = false, up = false;
        Vector2 position;
        std::vector<int> keys;
        std::string typed;
    };
    static State& state();
    static std::vector<InputEvent>& queue();
    static std::vector<InputEvent>& taken();
};

}  // namespace vantrek
