/*
 * Feeds hand-made SDL events to DesktopInput and checks what the game then reads from Input, frame
 * by frame. Key and Mouse deliver an event at once, while NextFrame moves a running gesture on by
 * one step, samples Input and returns its state. Input is static and shared by the whole process,
 * so the fixture resets it for each test; the world and the DesktopInput are new each time.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "render/DesktopInput.h"

namespace vantrek {
namespace {

// The page's pause button, as the game's main page has one.
struct PauseCounter : Component {
    VANTREK_COMPONENT(PauseCounter)
    static void Reflect(ClassBuilder<PauseCounter>& t) {
        // Registered names let a method be called without its caller knowing this type; a renamed
        // method needs its string kept in step with the callers.
        t.Method("ButtonPauseGameClick", &PauseCounter::ButtonPauseGameClick)
            .Method("OnFocusLost", &PauseCounter::OnFocusLost);
    }
    void ButtonPauseGameClick() { ++pauses; }
    // The page decides what leaving means (it pauses a run and nothing else).
    void OnFocusLost() { ++leaves; }
    int pauses = 0;
    int leaves = 0;
};
VANTREK_REGISTER_COMPONENT(PauseCounter);

// What the game reads in one frame, after the front end has fed it.
struct FrameInput {
    bool down, held, up;
    Vector2 position;
    bool backKey;
};

class DesktopInputTest : public ::testing::Test {
  protected:
    DesktopInputTest() { Input::Reset(); }

    // Sends only the press, so a gesture has to run to its end without a key release.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        input.Handle(e, world);
    }

    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: the coordinates must go into the member that belongs to the event
        // type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        input.Handle(e, world);
    }

    FrameInput NextFrame() {
        // Step comes before Sample so that what the gesture feeds in is part of the frame read
        // below.
        input.Step();
        Input::Sample();
        return {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(), Input::pointerPosition(),
                Input::GetKeyDown(Input::kBackKey)};
    }

    World world;
    DesktopInput input{480, 800};
};

// The four frames are the press in the middle of the 480 by 800 screen, two moves further left at
// the same height, and the release.
TEST_F(DesktopInputTest, ArrowKeyIsASwipeOverFourFrames) {
    Key(SDLK_LEFT);
    FrameInput press = NextFrame();
    EXPECT_TRUE(press.down);
    EXPECT_EQ(press.position, (Vector2{240, 400}));
    FrameInput half = NextFrame();
    EXPECT_TRUE(half.held);
    EXPECT_LT(half.position.x, 240);
    FrameInput end = NextFrame();
    EXPECT_LT(end.position.x, half.position.x);
    EXPECT_EQ(end.position.y, 400);
    EXPECT_TRUE(NextFrame().up);
    EXPECT_FALSE(input.gestureRunning());
}

TEST_F(DesktopInputTest, WasdSwipesLikeTheArrows) {
    Key(SDLK_w);
    NextFrame();
    NextFrame();
    // The third frame is the last one before the release, when the swipe is furthest from its
    // start at y 400.
    EXPECT_GT(NextFrame().position.y, 400) << "up on the screen is up in the game";
}

TEST_F(DesktopInputTest, SpaceIsTwoQuickTaps) {
    Key(SDLK_SPACE);
    int presses = 0, frames = 0;
    while (input.gestureRunning()) {
        // Adds 1 for each frame in which the pointer went down, so a held pointer is not counted
        // twice.
        presses += NextFrame().down;
        ++frames;
    }
    EXPECT_EQ(presses, 2);
    EXPECT_LE(frames, 10) << "close enough together to be a double tap";
}

TEST_F(DesktopInputTest, EscapeAndBackspaceAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        Key(key);
        EXPECT_TRUE(NextFrame().backKey) << SDL_GetKeyName(key);
    }
}

TEST_F(DesktopInputTest, MouseDragIsThePointerWithYGrowingUp) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    FrameInput press = NextFrame();
    EXPECT_TRUE(press.down);
    // SDL counts y from the top: 700 of 800 becomes 800 - 700 = 100 from the bottom.
    EXPECT_EQ(press.position, (Vector2{100, 100}));
    Mouse(SDL_MOUSEMOTION, 150, 650);
    EXPECT_EQ(NextFrame().position, (Vector2{150, 150}));
    Mouse(SDL_MOUSEBUTTONUP, 150, 650);
    EXPECT_TRUE(NextFrame().up);
    Mouse(SDL_MOUSEMOTION, 300, 300);
    EXPECT_EQ(NextFrame().position, (Vector2{150, 150})) << "moving without a button pressed is no drag";
}

// A phone's browser reports the mouse in CSS points while the game draws in device pixels.
TEST_F(DesktopInputTest, MousePointsBecomeDrawablePixelsOnADenseScreen) {
    input.Resize(960, 1600, 2);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    // Scaling comes before the flip: (100, 700) becomes (200, 1400) in pixels, and 1600 - 1400
    // gives 200.
    EXPECT_EQ(NextFrame().position, (Vector2{200, 200}));
}

// Leaving the game (another window, a hidden tab, a minimised window) pauses the run, as on a phone.
TEST_F(DesktopInputTest, LeavingTheWindowTellsThePageItLostTheFocus) {
    auto* counter = world.CreateObject("Page")->AddComponent<PauseCounter>();
    const Uint8 leaving[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED};
    for (Uint8 kind : leaving) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        // True means the game goes on; closing the window is the event that returns false.
        EXPECT_TRUE(input.Handle(e, world));
    }
    SDL_Event shown{};
    shown.type = SDL_WINDOWEVENT;
    shown.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    input.Handle(shown, world);
    // Three ways of leaving give three calls, and regaining the focus adds none. The pause
    // button's method must not be called by any of them.
    EXPECT_EQ(counter->leaves, 3);
    EXPECT_EQ(counter->pauses, 0);
}

TEST_F(DesktopInputTest, KeyboardSwipeWaitsWhileTheMouseIsDown) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    Key(SDLK_LEFT);
    // No frame runs between the two events, so the mouse press must already count when the key
    // arrives.
    EXPECT_FALSE(input.gestureRunning());
}

TEST_F(DesktopInputTest, ClosingTheWindowEndsTheGame) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_FALSE(input.Handle(e, world));
}

}  // namespace
}  // namespace vantrek
