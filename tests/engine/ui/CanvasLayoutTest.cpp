/*
 * Builds small canvases and checks where their elements land, in screen pixels with y growing
 * upwards. The expected numbers start from a 480 x 800 reference page, which other screens
 * multiply by the smaller of their width and height ratios. Rectangles are asked of
 * RectTransform::PlacementOf straight after the fields are set, with no frame in between, except
 * in the tab row test, where a frame runs the layout group first. The draw order test goes through
 * UITree and checks that its list and its raycasts agree on which graphic is on top.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "tests/engine/ui/UiFixture.h"

namespace vantrek {
namespace {

using test::UiFixture;

class CanvasLayout : public UiFixture {};

// A screen size and the rectangles expected on it. At 1080 x 1920 the ratios are 2.25 and 2.4, so
// the scale is 2.25 and the 200 x 100 panel becomes 450 x 225 around the centre (540, 960). At 800
// x 480 the height ratio 0.6 wins and the panel is 120 x 60.
struct ScreenCase {
    int width, height;
    ScreenRect panel, topBar, corner, badge;
};

// The same layout on the reference screen, a large phone and a landscape window.
const ScreenCase kScreens[] = {
    {480, 800, {140, 350, 340, 450}, {0, 720, 480, 800}, {10, 20, 60, 70}, {320, 430, 340, 450}},
    {1080,
     1920,
     {315, 847.5f, 765, 1072.5f},
     {0, 1740, 1080, 1920},
     {22.5f, 45, 135, 157.5f},
     {720, 1027.5f, 765, 1072.5f}},
    {800, 480, {340, 210, 460, 270}, {0, 432, 800, 480}, {6, 12, 36, 42}, {448, 258, 460, 270}},
};

// Compares the sides one by one within a small tolerance, because scales such as 0.6 have no exact
// float value; the label tells which element of a case is off.
void ExpectRect(const ScreenRect& actual, const ScreenRect& expected, const char* what) {
    EXPECT_NEAR(actual.xMin, expected.xMin, 1e-3) << what;
    EXPECT_NEAR(actual.yMin, expected.yMin, 1e-3) << what;
    EXPECT_NEAR(actual.xMax, expected.xMax, 1e-3) << what;
    EXPECT_NEAR(actual.yMax, expected.yMax, 1e-3) << what;
}

TEST_F(CanvasLayout, ReferenceLayoutScalesToTheScreenKeepingTheAspect) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetScreen(c.width, c.height);
        GameObject* canvas = MakeCanvas();
        // With its anchors left alone an element hangs from the middle of its parent, so the empty
        // position centres the panel.
        GameObject* panel = Element(canvas, "Panel", {}, {200, 100});

        GameObject* topBar = Element(canvas, "TopBar", {}, {0, 80});
        auto* bar = topBar->GetComponent<RectTransform>();
        // The anchors span the whole top edge, so a width of 0 in the size means exactly as wide
        // as the parent. The pivot on the upper edge makes the bar hang down from there: 800 - 80
        // = 720 on the reference screen.
        bar->anchorMin = {0, 1};
        bar->anchorMax = {1, 1};
        bar->pivot = {0.5f, 1};

        GameObject* corner = Element(canvas, "Corner", {10, 20}, {50, 50});
        auto* cornerRect = corner->GetComponent<RectTransform>();
        // With anchor and pivot both in the lower left, the position is the distance of that
        // corner from the canvas corner, and it scales too: (10, 20) becomes (22.5, 45) at 2.25.
        cornerRect->anchorMin = cornerRect->anchorMax = cornerRect->pivot = {0, 0};

        GameObject* badge = Element(panel, "Badge", {}, {20, 20});
        auto* badgeRect = badge->GetComponent<RectTransform>();
        // Pins the badge into the panel's upper right corner, so its rectangle depends on the
        // panel's: 340 - 20 = 320 and 450 - 20 = 430.
        badgeRect->anchorMin = badgeRect->anchorMax = badgeRect->pivot = {1, 1};

        ExpectRect(RectTransform::PlacementOf(*panel).rect, c.panel, "panel");
        ExpectRect(RectTransform::PlacementOf(*topBar).rect, c.topBar, "top bar");
        ExpectRect(RectTransform::PlacementOf(*corner).rect, c.corner, "corner");
        ExpectRect(RectTransform::PlacementOf(*badge).rect, c.badge, "badge");
        // The canvas takes the whole screen even where the aspect differs from the reference,
        // which is why the top bar still reaches both edges.
        EXPECT_EQ(RectTransform::PlacementOf(*canvas).rect,
                  (ScreenRect{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}));
        // Removes this canvas before the next screen size builds its own in the same world.
        world.Destroy(canvas);
        Frame();
    }
}

TEST_F(CanvasLayout, TransformOffsetAndScaleMoveAndScaleTheElementAndItsChildren) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = Element(canvas, "Panel", {}, {200, 100});
    GameObject* badge = Element(panel, "Badge", {50, 0}, {20, 20});
    // The offset moves the panel's centre from 240 to 250 and the scale halves its size around it,
    // giving x 200..300. The badge's own offset of 50 shrinks to 25 and its size to 10, giving x
    // 270..280.
    panel->transform.localScale = {0.5f, 0.5f, 1};
    panel->transform.localPosition = {10, 0, 0};

    ExpectRect(RectTransform::PlacementOf(*panel).rect, {200, 375, 300, 425}, "panel");
    ExpectRect(RectTransform::PlacementOf(*badge).rect, {270, 395, 280, 405}, "badge");
    // The scale of the parent shows up in the child's pixels per unit, although the child's own
    // scale was not touched.
    EXPECT_NEAR(badge->GetComponent<RectTransform>()->pixelsPerUnit().x, 0.5f, 1e-6);
    // An object without a rect transform fills its parent.
    GameObject* filler = world.CreateObject("Filler", panel);
    EXPECT_EQ(RectTransform::PlacementOf(*filler).rect, RectTransform::PlacementOf(*panel).rect);
}

TEST_F(CanvasLayout, SizeWithCurrentAnchorsAccountsForStretching) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = Element(canvas, "Panel", {}, {200, 100});
    // A stretched element's sizeDelta is the difference from its parent's size, so the setter has
    // to subtract that: 150 - 200 = -50 across (axis 0) and 40 - 100 = -60 up (axis 1).
    auto* rect = Stretched(panel, "Inner")->GetComponent<RectTransform>();
    rect->SetSizeWithCurrentAnchors(0, 150);
    rect->SetSizeWithCurrentAnchors(1, 40);
    EXPECT_EQ(rect->sizeDelta, (Vector2{-50, -60}));
    EXPECT_EQ(rect->rectSize(), (Vector2{150, 40}));
}

TEST_F(CanvasLayout, DrawOrderIsHierarchyOrderWithCanvasesBySortingOrder) {
    // The dialog canvas is made first, so only its sorting order can put it after the other one.
    GameObject* dialogs = MakeCanvas("Dialogs");
    dialogs->GetComponent<Canvas>()->sortingOrder = 1;
    GameObject* hud = MakeCanvas("Hud");
    auto* box = Element(dialogs, "Box", {}, {10, 10})->AddComponent<Image>();
    GameObject* back = Element(hud, "Back", {}, {10, 10});
    auto* backImage = back->AddComponent<Image>();
    auto* label = Element(back, "Label", {}, {10, 10})->AddComponent<Text>();
    auto* front = Element(hud, "Front", {}, {10, 10})->AddComponent<Image>();
    GameObject* hidden = Element(hud, "Hidden", {}, {10, 10});
    hidden->AddComponent<Image>();
    // An inactive object and a disabled component are two different ways to be left out of the
    // list; both are tried.
    hidden->SetActive(false);
    auto* disabled = Element(hud, "Disabled", {}, {10, 10})->AddComponent<Image>();
    disabled->SetEnabled(false);

    // Parents come before their children and earlier siblings before later ones, so the label
    // follows its background and precedes the front image.
    std::vector<Graphic*> expected{backImage, label, front, box};
    EXPECT_EQ(UITree::Graphics(world), expected);
    // The dialog canvas lies over the later one: its box takes the press.
    EXPECT_EQ(UITree::Raycast(world, {240, 400}), box);
    box->SetEnabled(false);
    // With the box gone the hit falls to the last graphic drawn at the shared centre, not to the
    // first one.
    EXPECT_EQ(UITree::Raycast(world, {240, 400}), front);
}

TEST_F(CanvasLayout, ARowOfTabsSharesOutTheRoomOrLinesUpByItsAlignment) {
    struct Case {
        bool expand;
        TextAnchor alignment;
        std::vector<ScreenRect> tabs;
    };
    // The row spans x 40..440 and y 370..430: 10 of padding at each side, tabs 20 apart.
    const Case cases[] = {
        {true,
         TextAnchor::middleCenter,
         {{50, 385, 146.666f, 415}, {166.666f, 385, 313.333f, 415}, {333.333f, 385, 430, 415}}},
        {false, TextAnchor::upperRight, {{190, 400, 240, 430}, {260, 400, 360, 430}, {380, 400, 430, 430}}},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas();
        GameObject* row = Element(canvas, "Tabs", {}, {400, 60});
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 10, 0, 0};
        group->spacing = 20;
        group->childControlWidth = true;
        group->childForceExpandWidth = c.expand;
        group->childAlignment = c.alignment;
        std::vector<GameObject*> tabs;
        for (float width : {50.0f, 100.0f, 50.0f}) {
            // The width of 10 is replaced by the preferred width, as the group controls widths;
            // the height of 30 stays because heights are left uncontrolled.
            tabs.push_back(Element(row, "Tab", {}, {10, 30}));
            tabs.back()->AddComponent<LayoutElement>()->preferredWidth = width;
        }
        Frame();
        for (size_t i = 0; i < tabs.size(); ++i)
            ExpectRect(RectTransform::PlacementOf(*tabs[i]).rect, c.tabs[i], "tab");
        // The preferred size does not depend on expansion or alignment: 10 + 200 + 40 + 10 = 260
        // in both cases.
        EXPECT_EQ(group->PreferredSize(), (Vector2{260, 30}));  // padding included
        world.Destroy(canvas);
        Frame();
    }
}

}  // namespace
}  // namespace vantrek
