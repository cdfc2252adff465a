/*
 * Builds SDL events by hand or takes them from a virtual controller, hands them to a DesktopInput,
 * and checks what the game would then read. An event goes in through Handle, which may start a
 * gesture; NextFrame then plays that gesture one step at a time and reads the pointer and back key
 * from Input. Key bindings and the controller's name are read from Controls. Input and Controls
 * are static state shared by the tests, so the fixture resets them around each one. The controller
 * tests build on the keyboard fixture and add a pump for SDL's queue and a loop that plays a
 * gesture to its end.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"
#include "engine/device/Controls.h"
#include "engine/device/Input.h"
#include "render/DesktopInput.h"
#include "tests/render/VirtualGamepad.h"

namespace vantrek {
namespace {

// The page's pause button, as the game's main page has one.
struct PauseCounter : Component {
    VANTREK_COMPONENT(PauseCounter)
    static void Reflect(ClassBuilder<PauseCounter>& t) {
        // DesktopInput does not know this type, so it can reach the two handlers only by the names
        // given here. They must match the names that the input calls, or the counters stay at
        // zero.
        t.Method("ButtonPauseGameClick", &PauseCounter::ButtonPauseGameClick)
            .Method("OnFocusLost", &PauseCounter::OnFocusLost);
    }
    void ButtonPauseGameClick() { ++pauses; }
    // The page decides what leaving means (it pauses a run and nothing else).
    void OnFocusLost() { ++leaves; }
    // Counted apart from the leaves, so a test can tell a press of the pause button from a loss of
    // focus.
    int pauses = 0;
    int leaves = 0;
};
VANTREK_REGISTER_COMPONENT(PauseCounter);

// What the game reads in one frame, after the front end has fed it.
struct FrameInput {
    // Down and up are true for the frame of the press or the release, held for the frames between
    // as well.
    bool down, held, up;
    // In drawable pixels from the bottom left corner, unlike SDL's mouse, which counts y from the
    // top.
    Vector2 position;
    bool backKey;
};

// The world starts empty; a test that needs a page to receive calls adds one itself.
class DesktopInputTest : public ::testing::Test {
  protected:
    DesktopInputTest() {
        Input::Reset();
        Controls::Reset();
    }
    // Bindings are static and would outlive the test: without this, a key rebound here would still
    // be rebound for the next fixture in the same program.
    ~DesktopInputTest() override { Controls::Reset(); }

    // Sends the press alone and no release, so a gesture's length comes from the frames played
    // after it and not from how long the key is held.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        input.Handle(e, world);
    }

    // Takes window coordinates with y growing downwards, as SDL reports them. The event is a
    // union, so the position goes into the member that belongs to its type.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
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

    // Step comes before Sample, so that the gesture's pointer for this frame is in place when the
    // frame's input is taken. The values are returned in the order of FrameInput's fields; three
    // bools stand in a row there, and swapping two would still compile.
    FrameInput NextFrame() {
        input.Step();
        Input::Sample();
        return {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(), Input::pointerPosition(),
                Input::GetKeyDown(Input::kBackKey)};
    }

    World world;
    // Swipes start from the middle of this size, which is why the tests compare positions with x
    // 240 and y 400.
    DesktopInput input{480, 800};
};

// Frame one presses at the centre, frames two and three move further left at the same height, and
// frame four releases, after which no gesture is left running.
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
    // The first two frames are the press and the halfway point; the third holds the swipe's
    // furthest position before the release.
    EXPECT_GT(NextFrame().position.y, 400) << "up on the screen is up in the game";
}

TEST_F(DesktopInputTest, SpaceIsTwoQuickTaps) {
    Key(SDLK_SPACE);
    int presses = 0, frames = 0;
    // Runs until the gesture reports its end, counting one press for each frame in which the
    // pointer goes down.
    while (input.gestureRunning()) {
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

// With a height of 800, the window's y of 700 becomes 800 - 700 = 100, and 650 becomes 150.
TEST_F(DesktopInputTest, MouseDragIsThePointerWithYGrowingUp) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    FrameInput press = NextFrame();
    EXPECT_TRUE(press.down);
    EXPECT_EQ(press.position, (Vector2{100, 100}));
    Mouse(SDL_MOUSEMOTION, 150, 650);
    EXPECT_EQ(NextFrame().position, (Vector2{150, 150}));
    Mouse(SDL_MOUSEBUTTONUP, 150, 650);
    EXPECT_TRUE(NextFrame().up);
    // After the release this motion would read as (300, 500) if it still moved the pointer; the
    // last dragged position stays instead.
    Mouse(SDL_MOUSEMOTION, 300, 300);
    EXPECT_EQ(NextFrame().position, (Vector2{150, 150})) << "moving without a button pressed is no drag";
}

// A phone's browser reports the mouse in CSS points while the game draws in device pixels.
TEST_F(DesktopInputTest, MousePointsBecomeDrawablePixelsOnADenseScreen) {
    // The drawable is twice the window in each direction. The point (100, 700) scales to (200,
    // 1400), and turning y over gives 1600 - 1400 = 200.
    input.Resize(960, 1600, 2);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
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
        // Handle's result says whether the game goes on; leaving the window must not end it.
        EXPECT_TRUE(input.Handle(e, world));
    }
    // Coming back is sent as well, to show that it adds nothing: three ways of leaving give three
    // calls, and none goes through the pause button.
    SDL_Event shown{};
    shown.type = SDL_WINDOWEVENT;
    shown.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    input.Handle(shown, world);
    EXPECT_EQ(counter->leaves, 3);
    EXPECT_EQ(counter->pauses, 0);
}

// The mouse and a keyboard swipe drive the same pointer, so a swipe started in the middle of a
// drag would pull it away from the mouse.
TEST_F(DesktopInputTest, KeyboardSwipeWaitsWhileTheMouseIsDown) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    Key(SDLK_LEFT);
    EXPECT_FALSE(input.gestureRunning());
}

TEST_F(DesktopInputTest, ClosingTheWindowEndsTheGame) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_FALSE(input.Handle(e, world));
}

// While a capture waits, the next key becomes the binding instead of acting. It replaces the whole
// list, so left goes from two keys to J alone and the arrow stops working.
TEST_F(DesktopInputTest, AReboundKeyActsAndTheOldOneNoLonger) {
    Controls::StartCapture(ControlAction::left);
    Key(SDLK_j);
    EXPECT_FALSE(input.gestureRunning()) << "the key that is bound does not act as well";
    EXPECT_EQ(Controls::Keys(ControlAction::left), (std::vector<std::string>{"J"}));
    Key(SDLK_LEFT);
    EXPECT_FALSE(input.gestureRunning());
    Key(SDLK_j);
    NextFrame();
    NextFrame();
    EXPECT_LT(NextFrame().position.x, 240);
}

// Escape is also the back key, so the capture has to consume it: the waiting ends, the old keys
// stay, and no back press reaches the page.
TEST_F(DesktopInputTest, EscapeGivesUpWaitingForAKeyWithoutGoingBack) {
    Controls::StartCapture(ControlAction::jump);
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Controls::capturing());
    EXPECT_FALSE(NextFrame().backKey);
    EXPECT_EQ(Controls::Keys(ControlAction::jump), Controls::DefaultKeys(ControlAction::jump));
}

// Where the player binds a key another move had, the two moves swap rather than share it.
TEST_F(DesktopInputTest, BindingAnotherMovesOnlyKeySwapsTheTwo) {
    // P is the only key of pause, so pause receives jump's old pair, Up and W, rather than being
    // left with none. Below, A is one of two keys for left, which simply loses it and keeps the
    // arrow.
    Controls::StartCapture(ControlAction::jump);
    Key(SDLK_p);
    EXPECT_EQ(Controls::Keys(ControlAction::jump), (std::vector<std::string>{"P"}));
    EXPECT_EQ(Controls::Keys(ControlAction::pause), (std::vector<std::string>{"Up", "W"}));
    Controls::StartCapture(ControlAction::roll);
    Key(SDLK_a);
    EXPECT_EQ(Controls::Keys(ControlAction::left), (std::vector<std::string>{"Left"}));
}

TEST_F(DesktopInputTest, SavedBindingsComeBackAsTheyWereAndBlankOnesAsTheDefaults) {
    // One name holds a space and the other a plus sign as well; both must survive being written
    // into one text and split again.
    Controls::Bind(ControlAction::hoverboard, {"Left Shift", "Keypad +"});
    const std::string saved = Controls::KeysText(ControlAction::hoverboard);
    Controls::Reset();
    Controls::BindText(ControlAction::hoverboard, saved);
    EXPECT_EQ(Controls::Keys(ControlAction::hoverboard),
              (std::vector<std::string>{"Left Shift", "Keypad +"}));
    Controls::BindText(ControlAction::hoverboard, "");
    EXPECT_EQ(Controls::Keys(ControlAction::hoverboard), (std::vector<std::string>{"Space"}));
}

// A game controller, made with SDL's virtual joysticks.
class DesktopGamepadTest : public DesktopInputTest {
  protected:
    // Handles whatever SDL has queued, plugging in and pulling out included. The tests call it
    // right after making a controller, so it is known before its first move.
    void Pump() {
        test::VirtualGamepad::Pump([this](const SDL_Event& e) { input.Handle(e, world); });
    }
    // Plays out what the controller queued: the swipes and taps, by where each began and ended.
    struct Played {
        int presses = 0;
        // The pointer's latest position while held, thus the end of the swipe; it keeps its
        // initial value if nothing was pressed.
        Vector2 last;
        bool backKey = false;
    };
    // At least one frame is played even if no gesture started, because the back key shows up
    // without one. The limit of 60 frames keeps a gesture that never ends from hanging the test.
    Played PlayOut() {
        Played played;
        Pump();
        for (int frame = 0; frame < 60; ++frame) {
            FrameInput f = NextFrame();
            played.presses += f.down;
            played.backKey |= f.backKey;
            if (f.held) played.last = f.position;
            if (!input.gestureRunning()) break;
        }
        return played;
    }
};

TEST_F(DesktopGamepadTest, PluggingInAndPullingOutNamesTheController) {
    EXPECT_EQ(Controls::controllerName(), "");
    {
        test::VirtualGamepad first("First Pad");
        Pump();
        EXPECT_EQ(Controls::controllerName(), "First Pad");
        test::VirtualGamepad second("Second Pad");
        Pump();
        EXPECT_EQ(Controls::controllerName(), "Second Pad");
        second.Unplug();
        Pump();
        EXPECT_EQ(Controls::controllerName(), "First Pad") << "the one still plugged in";
    }
    // The end of the block destroys the remaining controller, but the input learns of it only when
    // the removal event is pumped.
    Pump();
    EXPECT_EQ(Controls::controllerName(), "");
}

TEST_F(DesktopGamepadTest, AStickHeldOverManyFramesChangesLaneOnce) {
    test::VirtualGamepad pad;
    Pump();
    // All six values lie beyond the threshold, so only the first push counts. The list includes
    // -32768, the lowest Sint16, whose positive counterpart does not fit the type.
    const Sint16 held[] = {-30000, -31000, -29000, -32768, -20000, -30000};
    int presses = 0;
    for (Sint16 value : held) {
        pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, value);
        presses += PlayOut().presses;
    }
    EXPECT_EQ(presses, 1);
    pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    PlayOut();
    pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    Played again = PlayOut();
    EXPECT_EQ(again.presses, 1) << "back in the middle and pushed again is a second move";
    EXPECT_LT(again.last.x, 240);
}

TEST_F(DesktopGamepadTest, ASmallPushIsInTheDeadZone) {
    test::VirtualGamepad pad;
    Pump();
    // The step from 12000 to -12000 is a large swing, yet both ends lie inside the zone, so it
    // must not count as a push either.
    for (Sint16 value : {Sint16(6000), Sint16(12000), Sint16(-12000)}) {
        pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, value);
        EXPECT_EQ(PlayOut().presses, 0) << value;
    }
}

TEST_F(DesktopGamepadTest, SticksAndButtonsMakeTheKeyboardsMoves) {
    auto* counter = world.CreateObject("Page")->AddComponent<PauseCounter>();
    test::VirtualGamepad pad;
    Pump();
    struct Case {
        const char* name;
        std::function<void()> act;
        int presses;
        Vector2 direction;  // of the swipe, none for a tap
    };
    // SDL's stick y grows downwards while the game's grows upwards, so -30000 is expected to swipe
    // towards {0, 1}.
    const Case cases[] = {
        {"stick right", [&] { pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000); }, 1, {1, 0}},
        {"stick up jumps", [&] { pad.Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000); }, 1, {0, 1}},
        {"stick down rolls", [&] { pad.Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000); }, 1, {0, -1}},
        {"d-pad left", [&] { pad.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT); }, 1, {-1, 0}},
        {"d-pad down rolls", [&] { pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); }, 1, {0, -1}},
        {"A jumps", [&] { pad.Press(SDL_CONTROLLER_BUTTON_A); }, 1, {0, 1}},
        {"a shoulder is the double tap", [&] { pad.Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); }, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        Played played = PlayOut();
        EXPECT_EQ(played.presses, c.presses);
        // Only the axis that the swipe runs along is compared with the centre; a tap has no
        // direction and skips both checks.
        if (c.direction.x != 0) {
            EXPECT_EQ(played.last.x > 240, c.direction.x > 0);
        }
        if (c.direction.y != 0) {
            EXPECT_EQ(played.last.y > 400, c.direction.y > 0);
        }
        // Centres the stick and plays that out, since a stick still held over would not count as a
        // new push in the next case.
        pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
        pad.Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
        PlayOut();
    }
    pad.Press(SDL_CONTROLLER_BUTTON_START);
    PlayOut();
    EXPECT_EQ(counter->pauses, 1);
    pad.Press(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(PlayOut().backKey);
}

// B rolls while a run is played and goes back (closing a dialog, leaving a page) everywhere else.
TEST_F(DesktopGamepadTest, BRollsInARunAndIsTheBackKeyElsewhere) {
    bool playing = false;
    // The lambda captures the flag by reference, so setting it to true below changes the answer
    // without installing the callback again.
    input.runPlaying = [&] { return playing; };
    test::VirtualGamepad pad;
    Pump();
    pad.Press(SDL_CONTROLLER_BUTTON_B);
    Played outside = PlayOut();
    EXPECT_TRUE(outside.backKey);
    EXPECT_EQ(outside.presses, 0);
    playing = true;
    pad.Press(SDL_CONTROLLER_BUTTON_B);
    Played inRun = PlayOut();
    EXPECT_FALSE(inRun.backKey);
    EXPECT_EQ(inRun.presses, 1);
    EXPECT_LT(inRun.last.y, 400);
}

}  // namespace
}  // namespace vantrek
