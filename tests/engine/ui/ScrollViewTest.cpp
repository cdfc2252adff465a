#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/Recorder.h"
#include "tests/engine/ui/UiFixture.h"

namespace vantrek {
namespace {

using test::Recorder;
using test::UiFixture;

// A shop list: a 200 x 300 viewport in the middle of the screen, its content a column of ten
// rows of 80 (the fourth unfolded to 160), 10 apart inside 5 of padding, each row a button.
class ScrollView : public UiFixture {
  protected:
    ScrollView() {
        GameObject* canvas = MakeCanvas();
        GameObject* view = Element(canvas, "List", {}, {200, 300});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;

        GameObject* contentObject = Element(view, "Content", {}, {0, 0});
        content = contentObject->GetComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        auto* column = contentObject->AddComponent<VerticalLayoutGroup>();
        column->padding = {0, 0, 5, 5};
        column->spacing = 10;
        column->childControlWidth = column->childControlHeight = true;
        column->childForceExpandHeight = false;
        contentObject->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::preferredSize;
        scroll->content = content;

        log = world.CreateObject("Log")->AddComponent<Recorder>();
        for (int i = 0; i < 10; ++i) {
            GameObject* row = Element(contentObject, "Row" + std::to_string(i), {}, {10, 10});
            row->AddComponent<LayoutElement>()->preferredHeight = i == 3 ? 160 : 80;
            row->AddComponent<Image>();
            row->AddComponent<Button>()->onClick.calls = {
                CallOf(&log->gameObject(), "Recorder", "Say", "Row" + std::to_string(i))};
            rows.push_back(row);
        }
        Frame();
    }

    ScreenRect RowRect(int i) const { return RectTransform::PlacementOf(*rows[i]).rect; }

    ScrollRect* scroll;
    RectTransform* content;
    Recorder* log;
    std::vector<GameObject*> rows;
    // The viewport spans x 140..340 and y 250..550.
    const Vector2 top{240, 500};
};

TEST_F(ScrollView, TheColumnStacksTheRowsAndTheContentFitsThem) {
    EXPECT_FLOAT_EQ(content->rectSize().y, 5 + 9 * 80 + 160 + 9 * 10 + 5);
    EXPECT_EQ(RowRect(0), (ScreenRect{140, 465, 340, 545}));
    EXPECT_EQ(RowRect(3), (ScreenRect{140, 115, 340, 275}));
    EXPECT_EQ(RowRect(4), (ScreenRect{140, 25, 340, 105}));

    // Folding the row back moves the rows below it up in the same frame's layout.
    rows[3]->GetComponent<LayoutElement>()->preferredHeight = 80;
    Frame();
    EXPECT_EQ(RowRect(4).yMax, 185);
    EXPECT_FLOAT_EQ(content->rectSize().y, 5 + 10 * 80 + 9 * 10 + 5);
}

TEST_F(ScrollView, RowsScrolledOutOfTheViewportDoNotClick) {
    Tap({240, 500});
    Tap({240, 150});  // row 3 reaches down to here, below the viewport
    EXPECT_EQ(log->said, (std::vector<std::string>{"Row0"}));
}

TEST_F(ScrollView, DraggingScrollsTheContentWithoutClickingTheRowUnderThePointer) {
    Input::FeedPointerDown(top);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Input::FeedPointerMove(top + Vector2{0, 20.0f * static_cast<float>(i)});
        Frame();
    }
    EXPECT_TRUE(scroll->dragging);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200);
    EXPECT_GT(scroll->velocity.y, 500);
    Input::FeedPointerUp();
    Frame();
    EXPECT_TRUE(log->said.empty());

    // Let go in motion, the list glides on and slows down to a stop.
    float released = content->anchoredPosition.y;
    Frames(30);
    float coasting = scroll->velocity.y;
    EXPECT_GT(content->anchoredPosition.y, released);
    Frames(300);
    EXPECT_LT(scroll->velocity.y, coasting);
    EXPECT_EQ(scroll->velocity.y, 0);
    // It glides past its end, but the list is 980 high in a view of 300: it springs back to 680.
    EXPECT_NEAR(content->anchoredPosition.y, 680, 0.01);
}

TEST_F(ScrollView, PulledPastItsEndTheListGivesLikeRubberAndSpringsBack) {
    Input::FeedPointerDown(top);
    Frame();
    for (int i = 1; i <= 5; ++i) {
        Input::FeedPointerMove(top - Vector2{0, 20.0f * static_cast<float>(i)});
        Frame();
    }
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);  // less than the pointer moved
    Input::FeedPointerUp();
    Frames(6);
    EXPECT_GT(content->anchoredPosition.y, pulled);
    EXPECT_LT(content->anchoredPosition.y, 0);
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01);
}

TEST_F(ScrollView, WithoutElasticityAndDecelerationTheListStopsAtOnce) {
    scroll->elasticity = 0;
    scroll->decelerationRate = 0;
    Drag(top, top - Vector2{0, 100}, 5);  // past the top
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01);
    Drag(top, top + Vector2{0, 100}, 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
    EXPECT_EQ(scroll->velocity.y, 0);
}

}  // namespace
}  // namespace vantrek
