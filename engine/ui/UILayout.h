#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"

namespace vantrek {

class World;
class GameObject;
class Canvas;
class Graphic;

// One graphic of the draw list with the rectangle it fills and the one it is clipped to.
struct UIDrawItem {
    Graphic* graphic;
    ScreenRect rect;
    std::optional<ScreenRect> clip;
};

// Keeps every layout of the active canvases up to date, and the draw list with it. A layout runs
// first the fitters, children before parents (a list's height follows its rows), then the layout
// groups, parents before children (a row's width follows its list), placing every rectangle in
// the same pass from the canvas down. It runs again only when something it reads has changed:
// the canvases, the objects below them (activation, parents, order), the UI components on them
// (added, enabled, disabled, removed: UIComponent says so), a field the layout reads (compared
// with the values of the last layout), or the screen size. It is brought up to date at the end of
// every frame, before a press or a hold is routed, and whenever UITree is asked, so the renderer and
// the pointer see the same rectangles. Code may write the fields directly: nothing to mark.
//
// The world gets one with its first enabled canvas; canvases sign in and out as they are enabled
// and disabled.
class UILayout : public EngineSystem {
  public:
    explicit UILayout(const World& world) : world_(world) {}

    static UILayout& Install(World& world);
    // Null in a world that never had an enabled canvas.
    static UILayout* Find(const World& world);
    // Brings the world's layout up to date now (nothing to do without canvases).
    static void Rebuild(const World& world);
    // A UI component came, went, or was enabled or disabled somewhere.
    static void NoteStructureChange();

    void OnFrameEnd() override { Update(); }
    void Update();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);

    // Up to date as of the last Update.
    const std::vector<GameObject*>& canvases() const { return canvasObjects_; }
    const std::vector<UIDrawItem>& drawList() const { return drawList_; }
    // How many layouts have run: the tests' way to see that nothing ran.
    int64_t layoutCount() const { return layoutCount_; }

  private:
    static constexpr uint32_t kNoParent = UINT32_MAX;
    static constexpr int kMaxPasses = 4;

    struct Node {
        // What the check of every frame reads first.
        GameObject* object;
        UIParts parts;
        uint32_t parent;
        uint32_t siblingIndex;  // where it was among its parent's children
        uint32_t childCount;
        LayoutInputs inputs;
        // What the layout reads.
        uint32_t end;  // one past the last node of its subtree
        uint32_t firstGraphic, graphicCount;
        bool aboveFitter;  // a fitter's object or above one
        RectTransform::Placement placement;
        std::optional<ScreenRect> clip;
    };
    enum class Change { none, values, structure };
    struct InactiveChild {
        uint32_t parent, siblingIndex;
        const GameObject* object;
    };
    // A canvas's place in the hierarchy: each object from the root down with its index among its
    // siblings, which orders canvases of one sortingOrder and tells when one was moved.
    using HierarchyPath = std::vector<std::pair<const GameObject*, size_t>>;

    static uint64_t& StructureVersion();
    static HierarchyPath PathOf(const GameObject& object);
    bool StillAt(const HierarchyPath& path) const;

    Change Check();
    bool SameHierarchy() const;
    bool StillChild(uint32_t parent, uint32_t siblingIndex, const GameObject* object) const;
    void Collect();
    void CollectNodes(GameObject& object, uint32_t parent, uint32_t siblingIndex);
    // An enabled canvas that overrides the sorting: collected as a top canvas, not below its parent.
    bool SortsOnItsOwn(const GameObject& object) const;
    bool CaptureInputs();
    void LayOut();
    void Place(size_t i);
    const RectTransform::Placement& ParentPlacement(size_t i) const;
    std::vector<LayoutGroup::Child> GroupChildren(size_t i) const;
    void BuildDrawList();

    const World& world_;
    std::vector<Canvas*> enabledCanvases_;
    std::vector<GameObject*> canvasObjects_;
    std::vector<HierarchyPath> canvasPaths_;
    std::vector<Node> nodes_;
    std::vector<Graphic*> graphics_;
    std::vector<InactiveChild> inactive_;
    std::vector<UIDrawItem> drawList_;
    uint64_t seenVersion_ = 0;
    uint64_t seenHierarchy_ = 0;
    bool laidOut_ = false;
    int screenWidth_ = 0, screenHeight_ = 0;
    RectTransform::Placement screen_;
    int64_t layoutCount_ = 0;
};

}  // namespace vantrek
