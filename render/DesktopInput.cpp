/*
 * Feeds the game's pointer, text and key input from SDL events. Mouse and touch pass straight
 * through as a pointer, while bound keys and controller moves become actions that Act plays as
 * made-up gestures. Those gestures wait in `steps_` and Step releases them one at a time, so the
 * game sees a press, a drag and a release at separate moments. Pausing and losing the focus skip
 * the gestures and call a handler in the scene by name.
 */
#include "render/DesktopInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/services/SceneHandlers.h"
#include "engine/ui/UIInput.h"

namespace vantrek {

namespace {

constexpr float kSwipeLength = 120;  // reference pixels of the 480 x 800 screen
// Empty steps queued between the two taps, one for each call of Step.
constexpr int kDoubleTapGapFrames = 4;
constexpr const char* kPauseMethod = "ButtonPauseGameClick";
constexpr const char* kFocusLostMethod = "OnFocusLost";

bool Typing(World& world) {
    const auto* ui = world.GetSystem<UIInput>();
    return ui && ui->focusedField();
}

}  // namespace

void DesktopInput::Resize(int screenWidth, int screenHeight, float pixelsPerPoint) {
    width_ = screenWidth;
    height_ = screenHeight;
    pixelsPerPoint_ = pixelsPerPoint;
    windowScale_ = Screen::ReferenceScale(screenWidth, screenHeight);
}

// Mouse positions come in window points and the game wants pixels: with `height_` 1600 and
// `pixelsPerPoint_` 2, a click at y 100 becomes 1600 - 200 = 1400.
Vector2 DesktopInput::ToScreen(int x, int y) const {
    // The game's screen has y growing upwards.
    return {static_cast<float>(x) * pixelsPerPoint_,
            static_cast<float>(height_) - static_cast<float>(y) * pixelsPerPoint_};
}

// Returns false only when the program is asked to quit; an event that is not used still returns
// true.
bool DesktopInput::Handle(const SDL_Event& e, World& world) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event. Those are skipped here and below,
            // because the finger cases already feed the same touch.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            dragging_ = true;
            Input::FeedPointerDown(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (dragging_ && e.motion.which != SDL_TOUCH_MOUSEID)
                Input::FeedPointerMove(ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (!dragging_ || e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                break;
            dragging_ = false;
            Input::FeedPointerUp();
            break;
        case SDL_FINGERDOWN:
            // Finger positions run from 0 to 1 across the window, so they scale by the pixel size
            // directly, without `pixelsPerPoint_`.
            Input::FeedPointerDown({e.tfinger.x * width_, (1 - e.tfinger.y) * height_});
            break;
        case SDL_FINGERMOTION:
            Input::FeedPointerMove({e.tfinger.x * width_, (1 - e.tfinger.y) * height_});
            break;
        case SDL_FINGERUP:
            Input::FeedPointerUp();
            break;
        case SDL_WINDOWEVENT:
            // A window that loses the focus, is hidden (a browser tab in the background) or is minimised.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                FocusLost(world);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            break;
        case SDL_KEYDOWN:
            // Repeats are dropped, so a held key makes one move.
            if (!e.key.repeat) Key(e.key.keysym.sym, world);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            if (const auto move = gamepad_.Handle(e)) Play(*move, world);
            break;
        default:
            break;
    }
    return true;
}

// The order of the checks sets who gets a key: a capture for the settings takes it first, then
// Escape, then a focused text field, then the bindings. Escape therefore never reaches the
// bindings, while Backspace goes back only when no action is bound to it.
void DesktopInput::Key(int key, World& world) {
    if (Controls::capturing()) {
        if (key == SDLK_ESCAPE)
            Controls::CancelCapture();
        else
            Controls::Capture(SDL_GetKeyName(key));
        return;
    }
    if (key == SDLK_ESCAPE) {
        Input::FeedKey(Input::kBackKey);
        return;
    }
    // While a text input has the focus, letters are typed (they arrive as text events), backspace
    // deletes and return confirms.
    if (Typing(world)) {
        if (key == SDLK_BACKSPACE) Input::FeedText("\b");
        if (key == SDLK_RETURN) Input::FeedText("\n");
        return;
    }
    if (const auto action = Controls::ActionOf(SDL_GetKeyName(key))) {
        Act(*action, world);
        return;
    }
    if (key == SDLK_BACKSPACE) Input::FeedKey(Input::kBackKey);
    if (key == SDLK_F3) Input::FeedKey(Input::kDebugKey);
}

// A move with both parts set acts during a run and is the back key otherwise; without a
// `runPlaying` callback no run is assumed. A move with only an action acts in either case.
void DesktopInput::Play(const GamepadMove& move, World& world) {
    if (Controls::capturing() || Typing(world)) return;
    const bool inRun = runPlaying && runPlaying();
    if (move.action && (!move.back || inRun))
        Act(*move.action, world);
    else if (move.back)
        Input::FeedKey(Input::kBackKey);
}

void DesktopInput::Act(ControlAction action, World& world) {
    switch (action) {
        case ControlAction::left:
            Swipe({-1, 0});
            break;
        case ControlAction::right:
            Swipe({1, 0});
            break;
        case ControlAction::jump:
            Swipe({0, 1});
            break;
        case ControlAction::roll:
            Swipe({0, -1});
            break;
        case ControlAction::hoverboard:
            DoubleTap();
            break;
        case ControlAction::pause:
            Pause(world);
            break;
    }
}

// One step for each call: a swipe takes four calls, and gestures queued meanwhile follow in order
// without mixing.
void DesktopInput::Step() {
    if (steps_.empty()) return;
    steps_.front()();
    steps_.pop_front();
}

void DesktopInput::Swipe(Vector2 direction) {
    if (dragging_) return;  // a finger is already on the glass
    Vector2 start = centre();
    // The length follows the window: at a `windowScale_` of 2 the swipe is 240 pixels long,
    // reached in moves to 120 and 240. The steps capture their points by value, since they run
    // after this method has returned.
    Vector2 delta = direction * (kSwipeLength * windowScale_);
    steps_.push_back([start] { Input::FeedPointerDown(start); });
    steps_.push_back([start, delta] { Input::FeedPointerMove(start + delta * 0.5f); });
    steps_.push_back([start, delta] { Input::FeedPointerMove(start + delta); });
    steps_.push_back([] { Input::FeedPointerUp(); });
}

void DesktopInput::DoubleTap() {
    Vector2 at = centre();
    for (int tap = 0; tap < 2; ++tap) {
        steps_.push_back([at] { Input::FeedPointerDown(at); });
        steps_.push_back([] { Input::FeedPointerUp(); });
        // Only the first tap is followed by the pause, so the whole gesture is 2 + 4 + 2 = 8
        // steps.
        for (int i = 0; tap == 0 && i < kDoubleTapGapFrames; ++i)
            steps_.push_back([] {});
    }
}

void DesktopInput::CallHandler(World& world, const char* method) {
    const bool called = CallSceneHandler(world, method);
    if (called && handlerCalled) handlerCalled(method);
    // The string_view makes this compare the text; two plain pointers would compare addresses. A
    // missing focus handler passes silently, and only a missing pause handler is logged.
    if (!called && method == std::string_view(kPauseMethod))
        Log::Info("input: nothing to pause in this scene");
}

void DesktopInput::Pause(World& world) {
    CallHandler(world, kPauseMethod);
}

void DesktopInput::FocusLost(World& world) {
    CallHandler(world, kFocusLostMethod);
}

}  // namespace vantrek
