#include "engine/ui/UILayout.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"

namespace vantrek {

uint64_t& UILayout::StructureVersion() {
    static uint64_t version = 1;
    return version;
}

void UILayout::NoteStructureChange() {
    ++StructureVersion();
}

UILayout& UILayout::Install(World& world) {
    if (UILayout* layout = world.GetSystem<UILayout>()) return *layout;
    auto layout = std::make_unique<UILayout>(world);
    UILayout& out = *layout;
    world.AddSystem(std::move(layout));
    return out;
}

UILayout* UILayout::Find(const World& world) {
    return world.GetSystem<UILayout>();
}

void UILayout::Rebuild(const World& world) {
    if (UILayout* layout = Find(world)) layout->Update();
}

void UILayout::AddCanvas(Canvas& canvas) {
    enabledCanvases_.push_back(&canvas);
    NoteStructureChange();
}

void UILayout::RemoveCanvas(const Canvas& canvas) {
    std::erase(enabledCanvases_, &canvas);
    NoteStructureChange();
}

UILayout::HierarchyPath UILayout::PathOf(const GameObject& object) {
    HierarchyPath path;
    for (const GameObject* o = &object; o; o = o->parent())
        path.emplace_back(o, static_cast<size_t>(o->siblingIndex()));
    std::reverse(path.begin(), path.end());
    return path;
}

bool UILayout::StillAt(const HierarchyPath& path) const {
    const GameObject* parent = nullptr;
    for (const auto& [object, index] : path) {
        const GameObject* there = nullptr;
        if (!parent && index < world_.roots().size()) there = world_.roots()[index].get();
        if (parent && index < parent->childCount()) there = parent->child(index);
        if (there != object) return false;
        parent = object;
    }
    return true;
}

// Cheap when nothing changed: one pass over the nodes comparing each object's fields with what the
// last layout saw. When the world's hierarchy moved meanwhile, each object's place and number of
// children are compared first (every child is a node or an inactive child, so that compares every
// object's children). An object is read only once it was found where it was below its parent, read
// before it (the canvas by its place from the root), so only live objects are read; the components
// a node remembers are alive as long as no UI component went away, which StructureVersion tells.
// Changed values are taken on the way, as the layout that follows starts from them.
UILayout::Change UILayout::Check() {
    if (!laidOut_ || seenVersion_ != StructureVersion()) return Change::structure;
    if (screenWidth_ != Screen::width() || screenHeight_ != Screen::height()) return Change::structure;
    if (seenHierarchy_ != world_.hierarchyVersion()) {
        if (!SameHierarchy()) return Change::structure;
        seenHierarchy_ = world_.hierarchyVersion();
    }
    bool valuesSame = true;
    for (Node& node : nodes_) {
        const GameObject& object = *node.object;
        if (node.inputs.Match(object, node.parts)) continue;
        if (node.parts.canvas) return Change::structure;  // the canvases' order may change
        node.inputs = LayoutInputs::Of(object, node.parts);
        valuesSame = false;
    }
    return valuesSame ? Change::none : Change::values;
}

// The objects below the canvases are those the nodes and the inactive children name, in the same
// places, when the world's hierarchy moved elsewhere (scene objects come and go all the time).
bool UILayout::SameHierarchy() const {
    for (const HierarchyPath& path : canvasPaths_)
        if (!StillAt(path)) return false;
    for (const Node& node : nodes_) {
        if (node.parent != kNoParent && !StillChild(node.parent, node.siblingIndex, node.object))
            return false;
        if (!node.object->activeInHierarchy() || node.object->childCount() != node.childCount) return false;
    }
    for (const InactiveChild& c : inactive_)
        if (!StillChild(c.parent, c.siblingIndex, c.object) || c.object->activeInHierarchy()) return false;
    return true;
}

// Whether the object is still that child of the node's object (alive, then, as that one is).
bool UILayout::StillChild(uint32_t parent, uint32_t siblingIndex, const GameObject* object) const {
    const GameObject& p = *nodes_[parent].object;
    return siblingIndex < p.childCount() && p.child(siblingIndex) == object;
}

void UILayout::Update() {
    Change change = Check();
    if (change == Change::none) return;
    if (change == Change::structure) {
        seenVersion_ = StructureVersion();
        screenWidth_ = Screen::width();
        screenHeight_ = Screen::height();
        screen_ = RectTransform::CanvasPlacement(1);
        seenHierarchy_ = world_.hierarchyVersion();
        Collect();
        CaptureInputs();
    }
    // Usually one pass settles it; a fitter around a group whose rows it stretches needs another.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        LayOut();
        if (!CaptureInputs()) break;
    }
    BuildDrawList();
    laidOut_ = true;
    ++layoutCount_;
}

// The top canvases (not below another active canvas, or overriding the sorting) by sortingOrder, then
// in hierarchy order.
void UILayout::Collect() {
    auto isEnabledCanvas = [this](const GameObject* o) {
        return std::any_of(enabledCanvases_.begin(), enabledCanvases_.end(),
                           [o](const Canvas* c) { return &c->gameObject() == o; });
    };
    struct Top {
        GameObject* object;
        int sortingOrder;
        HierarchyPath path;
    };
    std::vector<Top> tops;
    for (Canvas* canvas : enabledCanvases_) {
        GameObject* object = &canvas->gameObject();
        bool nested = false;
        for (const GameObject* o = object->parent(); o && !nested && !canvas->overrideSorting;
             o = o->parent())
            nested = isEnabledCanvas(o);
        if (!nested) tops.push_back({object, canvas->sortingOrder, PathOf(*object)});
    }
    std::sort(tops.begin(), tops.end(), [](const Top& a, const Top& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return std::lexicographical_compare(a.path.begin(), a.path.end(), b.path.begin(), b.path.end(),
                                            [](const auto& x, const auto& y) { return x.second < y.second; });
    });
    canvasObjects_.clear();
    canvasPaths_.clear();
    nodes_.clear();
    graphics_.clear();
    inactive_.clear();
    for (Top& top : tops) {
        canvasObjects_.push_back(top.object);
        canvasPaths_.push_back(std::move(top.path));
        CollectNodes(*top.object, kNoParent, 0);
    }
}

bool UILayout::SortsOnItsOwn(const GameObject& object) const {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->overrideSorting &&
           std::find(enabledCanvases_.begin(), enabledCanvases_.end(), canvas) != enabledCanvases_.end();
}

void UILayout::CollectNodes(GameObject& object, uint32_t parent, uint32_t siblingIndex) {
    auto index = static_cast<uint32_t>(nodes_.size());
    Node node{};
    node.object = &object;
    node.parent = parent;
    node.siblingIndex = siblingIndex;
    node.childCount = static_cast<uint32_t>(object.childCount());
    node.firstGraphic = static_cast<uint32_t>(graphics_.size());
    node.parts = UIParts::Of(object, graphics_);
    node.graphicCount = static_cast<uint32_t>(graphics_.size()) - node.firstGraphic;
    nodes_.push_back(node);
    // The fitters run before the groups and read the placements above them: those are placed first.
    if (node.parts.fitter)
        for (uint32_t i = index; i != kNoParent && !nodes_[i].aboveFitter; i = nodes_[i].parent)
            nodes_[i].aboveFitter = true;
    for (uint32_t i = 0; i < node.childCount; ++i) {
        GameObject* child = object.child(i);
        if (!child->activeInHierarchy())
            inactive_.push_back({index, i, child});
        else if (!SortsOnItsOwn(*child))  // that one is a top canvas of its own
            CollectNodes(*child, index, i);
    }
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

// Takes the field values the layout reads; true when any differed from those taken before.
bool UILayout::CaptureInputs() {
    bool changed = false;
    for (Node& node : nodes_) {
        if (node.inputs.Match(*node.object, node.parts)) continue;
        node.inputs = LayoutInputs::Of(*node.object, node.parts);
        changed = true;
    }
    return changed;
}

const RectTransform::Placement& UILayout::ParentPlacement(size_t i) const {
    uint32_t parent = nodes_[i].parent;
    return parent != kNoParent ? nodes_[parent].placement : screen_;
}

void UILayout::Place(size_t i) {
    Node& node = nodes_[i];
    const UIParts& p = node.parts;
    if (p.canvas) {
        node.placement =
            RectTransform::CanvasPlacement(p.scaler ? p.scaler->ScaleFactor() : p.canvas->scaleFactor());
    } else if (p.rect) {
        node.placement = p.rect->PlacementIn(ParentPlacement(i));
    } else {
        node.placement = ParentPlacement(i);
    }
}

std::vector<LayoutGroup::Child> UILayout::GroupChildren(size_t i) const {
    std::vector<LayoutGroup::Child> children;
    for (size_t j = i + 1; j < nodes_[i].end; j = nodes_[j].end) {
        const UIParts& p = nodes_[j].parts;
        if (!p.rect) continue;
        if (p.element && p.element->ignoreLayout) continue;
        children.push_back({p.rect, p.element});
    }
    return children;
}

void UILayout::LayOut() {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].aboveFitter) Place(i);
    // A fitter changes only its own size, so the placements above it that fitters further up
    // read stay right.
    for (size_t i = nodes_.size(); i-- > 0;) {
        const UIParts& p = nodes_[i].parts;
        if (!p.fitter || !p.rect || !p.group) continue;
        Vector2 preferred = p.group->PreferredSize(GroupChildren(i), nodes_[i].placement);
        p.fitter->Fit(preferred, *p.rect, ParentPlacement(i));
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Place(i);
        const UIParts& p = nodes_[i].parts;
        if (!p.group || !p.rect) continue;
        p.group->ArrangeChildren(GroupChildren(i), p.rect->RectSizeIn(ParentPlacement(i)),
                                 nodes_[i].placement);
    }
}

void UILayout::BuildDrawList() {
    drawList_.clear();
    for (Node& node : nodes_) {
        node.clip = node.parent == kNoParent ? std::nullopt : nodes_[node.parent].clip;
        if (node.parts.mask)
            node.clip = node.clip ? node.clip->Intersect(node.placement.rect) : node.placement.rect;
        for (uint32_t g = node.firstGraphic; g < node.firstGraphic + node.graphicCount; ++g)
            drawList_.push_back({graphics_[g], node.placement.rect, node.clip});
    }
}

}  // namespace vantrek
