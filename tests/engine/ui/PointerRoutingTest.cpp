/*
 * Feeds pointer events to a page of two overlapping buttons over a full-screen input area and
 * checks who receives them. Events are queued through Input and take effect at the next frame. The
 * press picks the target, which keeps it until the release, wherever the pointer goes meanwhile.
 * Results are read from recorders called by the buttons and the area, which sit outside the canvas
 * and so take no part in the routing.
 */
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "tests/engine/ui/Recorder.h"
#include "tests/engine/ui/UiFixture.h"

namespace vantrek {
namespace {

using test::Recorder;
using test::UiFixture;

// A page as the main screen has it: the input area first (behind everything), then two buttons
// that overlap in the middle, each counting its clicks on a recorder of its own.
class PointerRouting : public UiFixture {
  protected:
    PointerRouting() {
        canvas = MakeCanvas();
        // Must stay the first child: later siblings lie on top, and an area made after the buttons
        // would cover them.
        GameObject* areaObject = Stretched(canvas, "InputArea");
        area = areaObject->AddComponent<TouchArea>();
        areaLog = world.CreateObject("AreaLog")->AddComponent<Recorder>();
        // The calls are bound by component and method name, so these strings have to match the
        // recorder's.
        area->onPointerDown.calls = {CallOf(&areaLog->gameObject(), "Recorder", "InputButtonDown")};
        area->onPointerHold.calls = {CallOf(&areaLog->gameObject(), "Recorder", "InputButtonStay")};
        area->onPointerUp.calls = {CallOf(&areaLog->gameObject(), "Recorder", "InputButtonUp")};
        lower = MakeButton("Lower", {-50, 0});
        upper = MakeButton("Upper", {50, 0});
        Frame();
    }

    // The parts of a button that the cases switch on and off, and its own click log.
    struct Built {
        GameObject* object;
        Image* image;
        Button* button;
        Recorder* log;
    };
    // The position counts from the canvas centre (240, 400), so with a width of 200 the lower
    // button spans x 90..290 and the upper one 190..390.
    Built MakeButton(const std::string& name, Vector2 at) {
        GameObject* object = Element(canvas, name, at, {200, 100});
        auto* log = world.CreateObject(name + "Log")->AddComponent<Recorder>();
        auto* image = object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.calls = {CallOf(&log->gameObject(), "Recorder", "Hit")};
        return {object, image, button, log};
    }

    GameObject* canvas;
    TouchArea* area;
    Recorder* areaLog;
    Built lower, upper;
    // Screen points: x 240 lies in both buttons, x 150 only in the lower one, and y 700 is above
    // both, whose upper edge is at 450.
    const Vector2 overlap{240, 400}, onlyLower{150, 400}, empty{240, 700};
};

TEST_F(PointerRouting, TheTopmostTargetUnderThePointerTakesThePress) {
    struct Case {
        const char* what;
        std::function<void(Built&)> change;
        int upperClicks, lowerClicks;
    };
    // What blocks is the graphic, not the button's readiness to click. A greyed button or a
    // disabled Button component still has its image in the way, so nobody is clicked; a hidden
    // object or an image that takes no pointer lets the press through to the lower one.
    const Case cases[] = {
        {"the later sibling lies on top", [](Built&) {}, 1, 0},
        {"a greyed button still blocks", [](Built& b) { b.button->interactable = false; }, 0, 0},
        {"a hidden button does not", [](Built& b) { b.object->SetActive(false); }, 0, 1},
        {"a disabled Button component clicks nothing", [](Built& b) { b.button->SetEnabled(false); }, 0, 0},
        {"nor one whose graphic takes no pointer", [](Built& b) { b.image->raycastTarget = false; }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(upper);
        Frame();
        Tap(overlap);
        EXPECT_EQ(upper.log->hits, c.upperClicks);
        EXPECT_EQ(lower.log->hits, c.lowerClicks);
        // Even a press that clicks nothing must not fall through to the area behind.
        EXPECT_EQ(areaLog->downs, 0);
        // The cases share one page, so every switch a case may have thrown is put back, and the
        // counts return to zero.
        upper.object->SetActive(true);
        upper.button->SetEnabled(true);
        upper.button->interactable = true;
        upper.image->raycastTarget = true;
        upper.log->hits = lower.log->hits = 0;
    }
}

TEST_F(PointerRouting, APressNoButtonTakesReachesTheInputArea) {
    Input::FeedPointerDown(empty);
    Frame();
    EXPECT_TRUE(area->GetPointerDown());
    EXPECT_TRUE(area->GetPointer());
    Input::FeedPointerMove(overlap);  // dragging over a button keeps the press on the area
    Frame();
    // The down state lasts for the frame of the press only, while the held state goes on.
    EXPECT_FALSE(area->GetPointerDown());
    EXPECT_EQ(area->pointerPosition(), overlap);
    // The place of the press is kept apart from the current position and does not follow the drag.
    EXPECT_EQ(area->pressPosition(), empty);
    // A frame without any event still counts as held. It is the third one, after the press and the
    // move; the release frame adds none.
    Frame();
    Input::FeedPointerUp();
    Frame();
    EXPECT_TRUE(area->GetPointerUp());
    EXPECT_FALSE(area->GetPointer());

    EXPECT_EQ(areaLog->downs, 1);
    EXPECT_EQ(areaLog->holds, 3);  // every held frame, the press frame included
    EXPECT_EQ(areaLog->ups, 1);
    EXPECT_EQ(upper.log->hits + lower.log->hits, 0);

    Tap(onlyLower);
    // A press on a button leaves the area's count at 1.
    EXPECT_EQ(lower.log->hits, 1);
    EXPECT_EQ(areaLog->downs, 1);
}

TEST_F(PointerRouting, AClickIsAPressAndAReleaseOnTheSameButton) {
    // The release lands on another button, which must not count as a click on either.
    Drag(onlyLower, {350, 400}, 2);  // off onto the upper button
    EXPECT_EQ(lower.log->hits + upper.log->hits, 0);
    Drag(onlyLower, empty, 2);
    EXPECT_EQ(lower.log->hits, 0);
    // The press began on a button, so ending over the area gives it nothing.
    EXPECT_EQ(areaLog->downs, 0);

    Input::FeedPointerDown(onlyLower);
    Frame();
    Input::FeedPointerMove(empty);
    Frame();
    // Where the pointer has been in between does not matter, and the release need not hit the
    // exact point of the press.
    Input::FeedPointerMove(onlyLower + Vector2{5, 5});
    Frame();
    Input::FeedPointerUp();
    Frame();
    EXPECT_EQ(lower.log->hits, 1);

    // Pressed and released within one frame, as the simulator's click feeds it.
    Input::FeedPointerDown(onlyLower);
    // Both events wait for the same frame, and neither may swallow the other.
    Input::FeedPointerUp();
    Frame();
    EXPECT_EQ(lower.log->hits, 2);
}

TEST_F(PointerRouting, ALabelOnAButtonLeavesThePressToTheButton) {
    // The caption covers the whole button and lies on top of it, so it is the first thing under
    // the pointer.
    GameObject* caption = Stretched(lower.object, "Caption");
    caption->AddComponent<Text>()->text = "SHOP";
    Frame();
    Tap(onlyLower);
    EXPECT_EQ(lower.log->hits, 1);
}

}  // namespace
}  // namespace vantrek
