// The layout runs only when something it reads changed, and then it must see every such change:
// each case below changes one thing on a settled page and expects the rectangles after the next
// frame to be those a layout from scratch gives, and to differ from before.
#include <functional>

#include "engine/core/FieldPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITree.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace vantrek {
namespace {

using test::UiFixture;

// What is compared of one drawn graphic: which one it is, where it lies and what it is clipped to.
// Equality is exact, with no tolerance, because an incremental layout must give the very same
// numbers as a full one.
struct Drawn {
    // Compared by address only; printing an entry does follow the pointer and needs the graphic
    // alive.
    const Graphic* graphic;
    ScreenRect rect;
    std::optional<ScreenRect> clip;
    bool operator==(const Drawn&) const = default;
};

// googletest finds this by argument lookup and uses it in failure messages, so a mismatch names
// the object by its path.
void PrintTo(const Drawn& d, std::ostream* os) {
    *os << d.graphic->gameObject().Path() << " [" << d.rect.xMin << ", " << d.rect.yMin << ", " << d.rect.xMax
        << ", " << d.rect.yMax << "]" << (d.clip ? " clipped" : "");
}

// A HUD badge, and a clipped panel holding a column that fits its rows: three rows of 40 (the
// second one 60 by its layout element), each with a label stretched over it.
class Page : public UiFixture {
  public:
    // The cases below change the page from outside.
    using UiFixture::Frame;
    using UiFixture::MakeCanvas;
    using UiFixture::SetScreen;
    using UiFixture::world;

    // Builds the page and lets it settle, so that a later difference in the draw list comes from
    // the case under test. The column's height is not given here: the fitter takes it from the
    // group, which in turn asks the rows.
    Page() {
        canvas = MakeCanvas();
        badge = Element(canvas, "Badge", {-200, 350}, {40, 40});
        badge->AddComponent<Image>();
        panel = Element(canvas, "Panel", {}, {300, 500});
        panel->AddComponent<Image>();
        mask = panel->AddComponent<RectMask2D>();
        column = Element(panel, "Column", {}, {0, 0});
        auto* rect = column->GetComponent<RectTransform>();
        // The column spans the panel's top edge and has its pivot there, so a change of height
        // extends it downwards and leaves its top in place.
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        group = column->AddComponent<VerticalLayoutGroup>();
        group->spacing = 10;
        group->childControlWidth = group->childControlHeight = true;
        group->childForceExpandHeight = false;
        fitter = column->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = FitMode::preferredSize;
        column->AddComponent<Image>();
        for (int i = 0; i < 3; ++i)
            rows.push_back(Row("Row" + std::to_string(i)));
        // Only the middle row has a layout element, so cases can alter, ignore or disable it here
        // and add a new one to another row.
        element = rows[1]->AddComponent<LayoutElement>();
        element->preferredHeight = 60;
        // A second group, well away from the first, for a row to move into.
        other = Element(canvas, "Other", {0, -300}, {200, 100});
        auto* otherGroup = other->AddComponent<VerticalLayoutGroup>();
        otherGroup->childControlWidth = otherGroup->childControlHeight = true;
        // Settles the page before any test body takes a snapshot.
        Frames(2);
    }

    // Makes a row under the given parent, or in the column when there is none. The stretched label
    // gives each row a second graphic, so a moved row must carry its child along. The row is not
    // entered in the list of rows; the constructor does that for its own three.
    GameObject* Row(const std::string& name, GameObject* parent = nullptr) {
        GameObject* row = Element(parent ? parent : column, name, {}, {100, 40});
        row->AddComponent<Image>();
        Stretched(row, "Label")->AddComponent<Image>();
        return row;
    }

    // The world must already have a layout, as the result of the search is dereferenced.
    UILayout& layout() { return *UILayout::Find(world); }

    // Copies the draw list into plain values, so that a snapshot stays as it was when a later
    // layout rewrites the list.
    std::vector<Drawn> DrawnNow() {
        std::vector<Drawn> out;
        for (const UIDrawItem& item : layout().drawList())
            out.push_back({item.graphic, item.rect, item.clip});
        return out;
    }

    // What a layout that trusts nothing it saw before makes of the page as it is now.
    std::vector<Drawn> DrawnFromScratch() {
        // The note has to come before the update, which could otherwise find nothing changed and
        // keep the result under test.
        UILayout::NoteStructureChange();
        layout().Update();
        return DrawnNow();
    }

    GameObject *canvas, *badge, *panel, *column, *other;
    RectMask2D* mask;
    VerticalLayoutGroup* group;
    ContentSizeFitter* fitter;
    LayoutElement* element;
    std::vector<GameObject*> rows;
};

// The object must have a rect transform.
RectTransform& RectOf(GameObject* object) {
    return *object->GetComponent<RectTransform>();
}

// One case: its name, the change and, where needed, a scene to prepare. The functions get the page
// from outside the class, which is why Page makes some fixture members public.
struct LayoutChange {
    const char* name;
    std::function<void(Page&)> change;
    std::function<void(Page&)> before = {};  // sets the scene for the change, a frame ahead
};

// Shows a case by its name instead of the raw bytes googletest would print for the struct.
void PrintTo(const LayoutChange& c, std::ostream* os) {
    *os << c.name;
}

// Joins the page with the parameter, so each case starts from a freshly built page.
class LayoutChanges : public Page, public ::testing::WithParamInterface<LayoutChange> {};

TEST_P(LayoutChanges, AreSeenByTheNextFrame) {
    // The preparation gets a frame of its own; otherwise the layout would see it together with the
    // change, and a missed change could go unnoticed.
    if (GetParam().before) {
        GetParam().before(*this);
        Frame();
    }
    std::vector<Drawn> before = DrawnNow();
    GetParam().change(*this);
    Frame();
    std::vector<Drawn> after = DrawnNow();
    // Guards against empty cases: if the change had no visible effect, a layout that missed it
    // would pass the next check too.
    EXPECT_NE(after, before) << "the change moved nothing: the case tests nothing";
    // The snapshot after the change was taken earlier on purpose, since computing the expected
    // side lays out the page again.
    EXPECT_EQ(after, DrawnFromScratch());
}

// The cases cover the different ways a change can arrive: fields written directly or by path,
// components added or switched, objects moved, made or destroyed, and the screen itself. Anything
// new that the layout reads needs a case here. The last argument turns the case name into the test
// name, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    UILayout, LayoutChanges,
    ::testing::Values(
        LayoutChange{"AnchoredPosition", [](Page& p) { RectOf(p.badge).anchoredPosition.x += 5; }},
        LayoutChange{
            "SizeDeltaOfARowItsGroupDoesNotSize",
            [](Page& p) { p.group->childControlHeight = false, RectOf(p.rows[0]).sizeDelta.y = 90; }},
        LayoutChange{"Anchors",
                     [](Page& p) {
                         // Spreading the anchors turns a fixed size into a stretched one: a tenth
                         // of the 480 x 800 canvas is added to the 40 x 40 badge, which becomes 88
                         // x 120.
                         RectOf(p.badge).anchorMax = {0.6f, 0.6f};
                     }},
        LayoutChange{"Pivot",
                     [](Page& p) {
                         // The position now places the lower left corner instead of the centre, so
                         // the badge shifts by half its size, 20 to the right and 20 up.
                         RectOf(p.badge).pivot = {0, 0};
                     }},
        LayoutChange{"TransformPosition", [](Page& p) { p.panel->transform.localPosition.y -= 3; }},
        LayoutChange{"TransformScale",
                     [](Page& p) {
                         // Reaches the whole subtree and also the clip, which shrinks with the
                         // panel from 300 x 500 to 150 x 250.
                         p.panel->transform.localScale = {0.5f, 0.5f, 1};
                     }},
        LayoutChange{
            "FieldSetByPath",
            [](Page& p) {
                // Writes the field by its name, as content does, instead of through the C++
                // member.
                SetFieldPath(p.world, "/Canvas/Badge#RectTransform.sizeDelta", Json::array({50, 50}));
            }},
        LayoutChange{"RowDeactivated", [](Page& p) { p.rows[0]->SetActive(false); }},
        LayoutChange{"RowActivated", [](Page& p) { p.rows[0]->SetActive(true); },
                     [](Page& p) { p.rows[0]->SetActive(false); }},
        // Its only UI component is disabled, so no component notices: only the hierarchy tells.
        LayoutChange{"QuietRowActivated",
                     [](Page& p) { p.world.Find("/Canvas/Panel/Column/Quiet")->SetActive(true); },
                     [](Page& p) {
                         // The object draws nothing itself, so its activation can show only in the
                         // rectangles of the others.
                         GameObject* quiet = p.world.CreateObject("Quiet", p.column);
                         quiet->AddComponent<RectTransform>()->SetEnabled(false);
                         quiet->SetActive(false);
                     }},
        LayoutChange{"PreferredHeight", [](Page& p) { p.element->preferredHeight = 120; }},
        LayoutChange{"LayoutElementDisabled", [](Page& p) { p.element->SetEnabled(false); },
                     [](Page& p) { p.element->ignoreLayout = true; }},
        LayoutChange{"IgnoreLayout", [](Page& p) { p.element->ignoreLayout = true; }},
        LayoutChange{"LayoutElementAdded",
                     [](Page& p) { p.rows[0]->AddComponent<LayoutElement>()->preferredHeight = 70; }},
        LayoutChange{"RowDestroyed", [](Page& p) { p.world.Destroy(p.rows[0]); }},
        LayoutChange{"RowCreated", [](Page& p) { p.Row("Row3"); }},
        LayoutChange{"RowMovedToAnotherGroup", [](Page& p) { p.rows[0]->SetParent(p.other, false); }},
        LayoutChange{"RowsReordered",
                     [](Page& p) {
                         // Leaving the column and coming back puts the row behind its siblings;
                         // both moves happen before the layout runs, so the parent is the same as
                         // before and only the order differs.
                         p.rows[0]->SetParent(p.panel, false);
                         p.rows[0]->SetParent(p.column, false);
                     }},
        LayoutChange{
            "RectTransformAdded",
            [](Page& p) { p.world.Find("/Canvas/Panel/Column/Plain")->AddComponent<RectTransform>(); },
            [](Page& p) { p.world.CreateObject("Plain", p.column); }},
        LayoutChange{"GroupSpacing", [](Page& p) { p.group->spacing = 30; }},
        LayoutChange{"GroupPadding",
                     [](Page& p) {
                         p.group->padding = {4, 4, 8, 0};
                     }},
        LayoutChange{"GroupAlignment", [](Page& p) { p.group->childAlignment = TextAnchor::upperRight; },
                     [](Page& p) {
                         // Alignment shows only where there is room to spare. Rows of a fixed
                         // width of 100 leave 200 free in the 300 wide column.
                         p.group->childControlWidth = false;
                         for (GameObject* row : p.rows)
                             RectOf(row).sizeDelta.x = 100;
                     }},
        LayoutChange{"GroupDisabledThenRowChanged",
                     [](Page& p) {
                         // Once the group is off, the row's own position counts again. Both
                         // changes fall into one frame, so the layout must not go on treating the
                         // row as placed by the group.
                         p.group->SetEnabled(false);
                         RectOf(p.rows[0]).anchoredPosition = {0, 0};
                     }},
        LayoutChange{"FitterMode", [](Page& p) { p.fitter->verticalFit = FitMode::preferredSize; },
                     [](Page& p) {
                         // Turning the fitter off is not enough: the height it wrote earlier would
                         // remain and switching it on again would move nothing. Setting the height
                         // to 0 gives the change something to do.
                         p.fitter->verticalFit = FitMode::unconstrained;
                         RectOf(p.column).sizeDelta.y = 0;
                     }},
        LayoutChange{"FitterDisabledThenGroupChanged",
                     [](Page& p) {
                         // The wider spacing still moves the rows, but with the fitter off it no
                         // longer sets the column's height.
                         p.fitter->SetEnabled(false);
                         p.group->spacing = 30;
                     }},
        LayoutChange{"ScreenSize", [](Page& p) { p.SetScreen(600, 800); }},
        LayoutChange{
            "ReferenceResolution",
            [](Page& p) { p.canvas->GetComponent<CanvasScaler>()->referenceResolution = {960, 1600}; }},
        LayoutChange{"ScalerDisabled",
                     [](Page& p) { p.canvas->GetComponent<CanvasScaler>()->SetEnabled(false); },
                     [](Page& p) { p.SetScreen(960, 1600); }},
        LayoutChange{"MaskDisabled", [](Page& p) { p.mask->SetEnabled(false); }},
        LayoutChange{"GraphicDisabled", [](Page& p) { p.badge->GetComponent<Image>()->SetEnabled(false); }},
        LayoutChange{"GraphicAdded",
                     [](Page& p) { p.world.CreateObject("Plain", p.canvas)->AddComponent<Image>(); }},
        LayoutChange{"CanvasDisabled", [](Page& p) { p.canvas->GetComponent<Canvas>()->SetEnabled(false); }},
        LayoutChange{"SortingOrder", [](Page& p) { p.canvas->GetComponent<Canvas>()->sortingOrder = 1; },
                     [](Page& p) { p.MakeCanvas("Front")->AddComponent<Image>(); }},
        LayoutChange{"CanvasMovedLaterInTheHierarchy",
                     [](Page& p) { p.canvas->SetParent(p.world.CreateObject("Holder")); },
                     [](Page& p) { p.MakeCanvas("Second")->AddComponent<Image>(); }}),
    [](const ::testing::TestParamInfo<LayoutChange>& c) { return std::string(c.param.name); });

TEST_F(Page, NothingIsLaidOutAgainWhileNothingItReadsChanges) {
    auto* label = badge->AddComponent<Text>();
    // Adding the text is itself a change; this frame absorbs it before the count is read.
    Frame();
    int64_t count = layout().layoutCount();
    // Scene objects outside the UI come and go, labels change text (no label sizes anything): no layout.
    GameObject* piece = world.CreateObject("Piece");
    label->text = "1250";
    Frame();
    world.Destroy(piece);
    label->color = Color::black();
    Frame();
    // Writing back the same value is not a change, so detection has to go by values and not by the
    // mere write.
    RectOf(badge).anchoredPosition = RectOf(badge).anchoredPosition;
    Frames(3);
    EXPECT_EQ(layout().layoutCount(), count);

    RectOf(badge).anchoredPosition.y -= 1;
    // Further frames without a change must not repeat the layout, hence the count rises by exactly
    // one.
    Frames(3);
    EXPECT_EQ(layout().layoutCount(), count + 1) << "one change, one layout";
}

TEST_F(Page, ARaycastBetweenFramesSeesAChangeMadeSince) {
    // A free spot: the panel ends at x 390 and the other group at x 340.
    Vector2 away{400, 100};
    EXPECT_NE(UITree::Raycast(world, away), badge->GetComponent<Image>());
    // Positions count from the canvas centre (240, 400), so the badge's centre lands exactly on
    // the point. No frame follows: the raycast itself has to notice the move.
    RectOf(badge).anchoredPosition = away - Vector2{240, 400};
    EXPECT_EQ(UITree::Raycast(world, away), badge->GetComponent<Image>());
}

TEST_F(Page, TheLayoutMatchesTheRectanglesComputedOnDemand) {
    // There are two ways to a rectangle, the layout's pass over the page and the computation for a
    // single object, and they must agree exactly.
    for (const UIDrawItem& item : layout().drawList())
        EXPECT_EQ(item.rect, RectTransform::PlacementOf(item.graphic->gameObject()).rect)
            << item.graphic->gameObject().Path();
    // The mask sits on the panel, so a row two levels below is clipped to the panel's rectangle
    // and not to the column's.
    EXPECT_EQ(UITree::ClipRect(*rows[0]), RectTransform::PlacementOf(*panel).rect);
}

TEST_F(Page, ANestedCanvasIsDrawnWithItsParentCanvasAndCoversTheScreen) {
    // The small size is there to be overruled: a canvas inside another one still takes the whole
    // screen, and what is stretched in it does too.
    GameObject* inner = Element(panel, "Inner", {}, {10, 10});
    inner->AddComponent<Canvas>();
    GameObject* full = Stretched(inner, "Full");
    auto* image = full->AddComponent<Image>();
    Frame();
    // Only the outer canvas is listed; the inner one's graphics are reached through it.
    EXPECT_EQ(UITree::Canvases(world), std::vector<GameObject*>{canvas});
    const std::vector<UIDrawItem>& items = layout().drawList();
    auto it =
        std::find_if(items.begin(), items.end(), [&](const UIDrawItem& i) { return i.graphic == image; });
    // Has to stop the test here, as the next line dereferences the iterator.
    ASSERT_NE(it, items.end());
    EXPECT_EQ(it->rect, (ScreenRect{0, 0, 480, 800}));
}

}  // namespace
}  // namespace vantrek
