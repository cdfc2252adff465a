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

UILayout& UILayout::Of(World& world) {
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

// Cheap when nothing changed: one walk over the live objects below the canvases, comparing them and
// their fields with what the last layout saw. The walk follows only live pointers; the components
// a node remembers are alive as long as no UI component went away, which StructureVersion tells.
bool UILayout::Changed() const {
    if (!laidOut_ || seenVersion_ != StructureVersion()) return true;
    if (screenWidth_ != Screen::width() || screenHeight_ != Screen::height()) return true;
    size_t cursor = 0;
    for (size_t i = 0; i < canvasObjects_.size(); ++i)
        if (!StillAt(canvasPaths_[i]) || !Unchanged(*canvasObjects_[i], cursor)) return true;
    return cursor != nodes_.size();
}

bool UILayout::Unchanged(const GameObject& object, size_t& cursor) const {
    if (cursor >= nodes_.size() || nodes_[cursor].object != &object) return false;
    const Node& node = nodes_[cursor++];
    if (!(LayoutInputs::Of(object, node.parts) == node.inputs)) return false;
    for (size_t i = 0; i < object.childCount(); ++i) {
        const GameObject& child = *object.child(i);
        if (child.activeInHierarchy() && !Unchanged(child, cursor)) return false;
    }
    return true;
}

void UILayout::Update() {
    if (!Changed()) return;
    seenVersion_ = StructureVersion();
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    screen_ = RectTransform::CanvasPlacement(1);
    Collect();
    CaptureInputs();
    // Usually one pass settles it; a fitter around a group whose rows it stretches needs another.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        LayOut();
        if (!CaptureInputs()) break;
    }
    BuildDrawList();
    laidOut_ = true;
    ++layoutCount_;
}

// The top canvases (not below another active canvas) by sortingOrder, then in hierarchy order.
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
        for (const GameObject* o = object->parent(); o && !nested; o = o->parent())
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
    for (Top& top : tops) {
        canvasObjects_.push_back(top.object);
        canvasPaths_.push_back(std::move(top.path));
        CollectNodes(*top.object, kNoParent);
    }
}

void UILayout::CollectNodes(GameObject& object, uint32_t parent) {
    auto index = static_cast<uint32_t>(nodes_.size());
    auto firstGraphic = static_cast<uint32_t>(graphics_.size());
    UIParts parts = UIParts::Of(object, graphics_);
    nodes_.push_back({&object,
                      parts,
                      parent,
                      0,
                      firstGraphic,
                      static_cast<uint32_t>(graphics_.size()) - firstGraphic,
                      {},
                      {}});
    for (size_t i = 0; i < object.childCount(); ++i)
        if (GameObject* child = object.child(i); child->activeInHierarchy()) CollectNodes(*child, index);
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

// Takes the field values the layout reads; true when any differed from those taken before.
bool UILayout::CaptureInputs() {
    bool changed = false;
    for (Node& node : nodes_) {
        LayoutInputs now = LayoutInputs::Of(*node.object, node.parts);
        if (now == node.inputs) continue;
        node.inputs = now;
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
            RectTransform::CanvasPlacement(p.scaler && p.scaler->enabled() ? p.scaler->ScaleFactor() : 1);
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
        const LayoutElement* element = p.element && p.element->enabled() ? p.element : nullptr;
        if (element && element->ignoreLayout) continue;
        children.push_back({p.rect, element});
    }
    return children;
}

void UILayout::LayOut() {
    for (size_t i = 0; i < nodes_.size(); ++i)
        Place(i);
    // A fitter changes only its own size, so the placements above it that fitters further up
    // read stay right.
    for (size_t i = nodes_.size(); i-- > 0;) {
        const UIParts& p = nodes_[i].parts;
        if (!p.fitter || !p.fitter->enabled() || !p.rect || !p.group || !p.group->enabled()) continue;
        Vector2 preferred = p.group->PreferredSize(GroupChildren(i), nodes_[i].placement);
        p.fitter->Fit(preferred, *p.rect, ParentPlacement(i));
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Place(i);
        const UIParts& p = nodes_[i].parts;
        if (!p.group || !p.group->enabled() || !p.rect) continue;
        p.group->ArrangeChildren(GroupChildren(i), p.rect->RectSizeIn(ParentPlacement(i)),
                                 nodes_[i].placement);
    }
}

void UILayout::BuildDrawList() {
    drawList_.clear();
    std::vector<std::optional<ScreenRect>> clips(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        std::optional<ScreenRect> clip = node.parent == kNoParent ? std::nullopt : clips[node.parent];
        if (node.parts.mask && node.parts.mask->enabled())
            clip = clip ? clip->Intersect(node.placement.rect) : node.placement.rect;
        clips[i] = clip;
        for (uint32_t g = node.firstGraphic; g < node.firstGraphic + node.graphicCount; ++g)
            if (graphics_[g]->enabled()) drawList_.push_back({graphics_[g], node.placement.rect, clip});
    }
}

}  // namespace vantrek
