/*
 * Tests how the main page turns touches into swipes and double taps, creates the run-start item
 * buttons, and pauses and resumes game time. Input is fed and sampled by hand and the page's
 * handlers are called directly, so most gestures need no frames; the recorded oldSwipe and oldTap
 * show what the page decided. The pause tests extend the same fixture with a box and a count-down.
 * Screen size and time scale are global, so the fixtures' destructors put them back.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/ButtonItemBuy.h"
#include "game/session/MessagePauseGame.h"
#include "game/session/MessageTimeCount.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// The main page on a camera of its own, with no character: a move it decides on shows in the
// direction it records for the touch.
class MainPageInputTest : public test::GameStateFixture {
  protected:
    MainPageInputTest() {
        Launch();
        GameObject* camera = world.CreateObject("MainCamera");
        camera->tag = "MainCamera";
        page = camera->AddComponent<PageMainGame>();
        world.Frame(1.0 / 60);
    }
    // Some cases enlarge the screen, and the next test must start from the reference size again.
    ~MainPageInputTest() override { Screen::Set(480, 800); }

    // The order matters here and in the two helpers below: the event is fed, Sample makes it the
    // current input, and only then does the handler read it.
    void Press(Vector2 at) {
        Input::FeedPointerDown(at);
        Input::Sample();
        page->InputButtonDown();
    }
    void Drag(Vector2 to) {
        Input::FeedPointerMove(to);
        Input::Sample();
        page->InputButtonStay();
    }
    void Release() {
        Input::FeedPointerUp();
        Input::Sample();
        page->InputButtonUp();
    }

    PageMainGame* page = nullptr;
};

TEST_F(MainPageInputTest, SensitivitySetsTheMinimumSwipeLength) {
    // The length is 60 minus a fifth of the sensitivity: 60 gives 60 - 12 = 48 and 100 gives 60 -
    // 20 = 40. A higher sensitivity therefore needs a shorter swipe.
    const std::pair<int, float> cases[] = {{0, 60}, {60, 48}, {100, 40}, {50, 50}};
    for (auto [sensitivity, length] : cases) {
        Modules::valueSensitivity = sensitivity;
        Modules::UpdateValueSensitivity();
        EXPECT_EQ(page->minSwipeDistX, length) << sensitivity;
        EXPECT_EQ(page->minSwipeDistY, length) << sensitivity;
    }
}

TEST_F(MainPageInputTest, ASwipeMovesOnlyPastTheMinimumLengthScaledToTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        Vector2 drag;  // in reference pixels
        const char* move;
    };
    // The default sensitivity 60 gives 48 reference pixels.
    const Case cases[] = {
        {"exactly the minimum does not move", 480, 800, {48, 0}, ""},
        {"one reference pixel more does", 480, 800, {49, 0}, "right"},
        {"left", 480, 800, {-49, 10}, "left"},
        {"equal distances are vertical", 480, 800, {49, 49}, "up"},
        {"down", 480, 800, {0, -49}, "down"},
        {"a screen twice as wide needs twice the pixels", 960, 1600, {48, 0}, ""},
        {"and moves one reference pixel past it", 960, 1600, {49, 0}, "right"},
    };
    // The cases share one page, so each has to leave no touch or tap behind for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::Set(c.width, c.height);
        // Turns reference pixels into screen pixels: at 960 by 1600 the scale is 2, so a drag of
        // 48 becomes 96 and still does not move, while 49 becomes 98 and does.
        const Vector2 scale{static_cast<float>(c.width) / 480, static_cast<float>(c.height) / 800};
        const Vector2 start{200, 300};
        Press(start);
        Drag({start.x + c.drag.x * scale.x, start.y + c.drag.y * scale.y});
        EXPECT_EQ(page->oldSwipe, c.move);
        Release();
        // The next case presses at the same point with no time passed, which would otherwise count
        // as a double tap.
        page->ResetDoubleTap();
    }
}

TEST_F(MainPageInputTest, OneMovePerTouch) {
    Press({200, 300});
    // 60 pixels to the right, past the minimum of 48.
    Drag({260, 300});
    EXPECT_EQ(page->oldSwipe, "right");
    // This drag and the next are long enough to be moves of their own, left and then up, but the
    // touch has already used its one move.
    Drag({140, 300});
    Drag({140, 380});
    EXPECT_EQ(page->oldSwipe, "right");
    EXPECT_FALSE(page->firstSwipe);
    Release();
    EXPECT_EQ(page->oldSwipe, "");
}

TEST_F(MainPageInputTest, ASecondTapNearTheFirstWithinAQuarterSecondIsADoubleTapAndStartsANewPair) {
    Press({200, 300});
    Release();
    Press({205, 300});  // within 10 reference pixels: the double tap, and the position is forgotten
    // The forgotten position is a point far off the screen, so no real press can be near it.
    EXPECT_EQ(page->oldTap, (Vector2{-1000, -1000}));
    Release();
    Press({205, 300});  // a third tap starts a new pair
    EXPECT_EQ(page->oldTap, (Vector2{205, 300}));
    Release();
    // Sixteen frames of 1/60 s make about 0.267 s, just past the quarter second.
    for (int i = 0; i < 16; ++i)
        world.Frame(1.0 / 60);
    EXPECT_EQ(page->oldTap, (Vector2{-1000, -1000}));  // the pair timed out after 0.25 s
}

TEST_F(MainPageInputTest, RunStartItemButtonsStandAtZeroAndOneHundredTwentyAndTheHeadStartStartsLocked) {
    struct Case {
        const char* name;
        int headStarts, boosters;
        std::vector<std::pair<std::string, float>> buttons;
    };
    // The height follows the order of the buttons, not their kind: a booster stands at 120 after a
    // head start but at 0 when it is alone.
    const Case cases[] = {
        {"a head start alone", 1, 0, {{"headStart", 0}}},
        {"both", 2, 3, {{"headStart", 0}, {"scoreBooster", 120}}},
        {"a booster alone", 0, 1, {{"scoreBooster", 0}}},
        {"neither", 0, 0, {}},
    };
    GameObject* model = world.CreateObject("ItemButton");
    model->AddComponent<ButtonItemBuy>();
    world.CreateObject("Number", model)->AddComponent<Text>();
    world.CreateObject("IconLock", model)
        ->AddComponent<Image>()
        ->SetEnabled(false);  // shown only by the gate
    // The model is only copied from, so it stays hidden itself.
    model->SetActive(false);
    page->panelShowBuyItems = model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* container = world.CreateObject("ContainButtonBuy");
        page->containButtonBuy = container;
        Modules::containButtonBuy = container;
        // Set to true beforehand, so that the false expected below must come from
        // CreateButtonItemBuys, even when no button is made.
        Modules::allowUseHoverbike = true;
        Modules::totalHeadStart = c.headStarts;
        Modules::totalScoreBooster = c.boosters;
        page->CreateButtonItemBuys();
        // An ASSERT, because the loop below indexes the children and must not run with too few.
        ASSERT_EQ(container->childCount(), c.buttons.size());
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            GameObject* button = container->child(i);
            EXPECT_EQ(button->GetComponent<ButtonItemBuy>()->codeItem, c.buttons[i].first);
            EXPECT_EQ(button->transform.localPosition.y, c.buttons[i].second);
            const bool locked = button->Find("IconLock")->GetComponent<Image>()->enabled();
            EXPECT_EQ(locked, c.buttons[i].first == "headStart") << "only the head start waits for its gate";
        }
        EXPECT_FALSE(Modules::allowUseHoverbike);
        // Each case gets an empty container of its own; otherwise the buttons of the last case
        // would be counted again.
        world.Destroy(container);
        world.Frame(1.0 / 60);
    }
}

// The pause box with its resume count-down, laid out as the main scene has it.
class PauseTest : public MainPageInputTest {
  protected:
    PauseTest() {
        GameObject* boxObject = world.CreateObject("PauseBox");
        box = boxObject->AddComponent<MessagePauseGame>();
        GameObject* holder = world.CreateObject("CountTimeResume");
        holder->AddComponent<MessageTimeCount>();
        holder->SetActive(false);
        GameObject* number = world.CreateObject("CountNumber");
        number->AddComponent<Text>();
        number->AddComponent<UpdateCountTime>();
        // A hidden model like the item button: the number that counts is a copy placed under the
        // holder.
        number->SetActive(false);
        box->countTimeResume = holder;
        box->effectCount = number;
        page->mesPauseGame = boxObject;
        boxObject->SetActive(false);
        Modules::statusGame = StatusGame::play;
    }
    // A test may end with time stopped, and the scale is global, so later tests would stand still.
    ~PauseTest() override { Time::SetTimeScale(1); }

    // The box's closing animation switches it off at its end.
    void Resume() {
        box->ButtonCloseClick();
        box->gameObject().SetActive(false);
        world.Frame(1.0 / 60);
    }
    // Returns null until a count-down has put its number under the holder.
    UpdateCountTime* Number() const {
        GameObject* holder = box->countTimeResume.Get();
        return holder->childCount() ? holder->child(0)->GetComponent<UpdateCountTime>() : nullptr;
    }

    MessagePauseGame* box = nullptr;
};

TEST_F(PauseTest, ResumeCountsThreeTwoOneWithGameTimeFrozenMeanwhile) {
    page->ButtonPauseGameClick();
    EXPECT_EQ(Time::timeScale(), 0);
    Resume();
    // Stops here if no count-down began, since the lines below use the pointer.
    ASSERT_NE(Number(), nullptr);
    EXPECT_EQ(Number()->myText->text, "3");
    for (const char* shown : {"2", "1"}) {
        // Each call is one step of the count, made directly because the test does not wait for
        // whatever drives it in the game.
        Number()->UpdateValueCount();
        EXPECT_EQ(Number()->myText->text, shown);
        EXPECT_EQ(Time::timeScale(), 0);
    }
    // The step after "1" ends the count: time runs again and the holder is hidden.
    Number()->UpdateValueCount();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(box->countTimeResume->activeSelf());
}

TEST_F(PauseTest, PausingAgainDuringTheCountDownKeepsGameTimeStoppedUnderTheBox) {
    page->ButtonPauseGameClick();
    Resume();
    // Kept from before the second pause, so the test can carry the old count-down to its end while
    // the box is open.
    UpdateCountTime* number = Number();
    number->UpdateValueCount();
    page->ButtonPauseGameClick();
    number->UpdateValueCount();
    // This step ends the old count, which would set time running if the open box did not prevent
    // it.
    number->UpdateValueCount();
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PauseTest, TheBackKeyPausesARunAndNothingDuringAnOnlineRace) {
    // No handler is called here: the page has to notice the key by itself during the next frame.
    Input::FeedKey(Input::kBackKey);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    // Undoes the first pause by hand, so that a box found open below could only come from the
    // second attempt.
    Time::SetTimeScale(1);
    box->gameObject().SetActive(false);
    Modules::startViewOnline = true;
    page->ButtonPauseGameClick();
    EXPECT_FALSE(box->gameObject().activeSelf());
}

}  // namespace
}  // namespace vantrek
