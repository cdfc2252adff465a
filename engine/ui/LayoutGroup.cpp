/*
 * Measures and places a group's children along a line axis and the axis across it, so one piece of
 * code serves rows and columns. LaidOutChildren picks the children that take part, PreferredSize
 * adds up what they need, and ArrangeChildren writes their rect transforms. The overloads without
 * a child list gather the children and placement themselves, then call the others.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Vector2Axes.h"

namespace vantrek {

VANTREK_REGISTER_ABSTRACT_COMPONENT(LayoutGroup);

void LayoutGroup::Reflect(ClassBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("childControlWidth", &LayoutGroup::childControlWidth)
        .Field("childControlHeight", &LayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

namespace {
Vector2 PreferredOf(const LayoutGroup::Child& c, const RectTransform::Placement& parent) {
    Vector2 preferred = c.rect->RectSizeIn(parent);
    // Each axis is decided by itself, and 0 counts as a given size; only a negative value falls
    // back to the child's own.
    if (c.element && c.element->preferredWidth >= 0) preferred.x = c.element->preferredWidth;
    if (c.element && c.element->preferredHeight >= 0) preferred.y = c.element->preferredHeight;
    return preferred;
}
}  // namespace

std::vector<LayoutGroup::Child> LayoutGroup::LaidOutChildren() const {
    std::vector<Child> out;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        // Dropped before ignoreLayout is looked at, so a disabled element neither sets a size nor
        // takes its child out of the line.
        if (element && !element->enabled()) element = nullptr;
        if (element && element->ignoreLayout) continue;
        out.push_back({rect, element});
    }
    return out;
}

Vector2 LayoutGroup::PreferredSize() const {
    return PreferredSize(LaidOutChildren(), RectTransform::PlacementOf(gameObject()));
}

Vector2 LayoutGroup::PreferredSize(const std::vector<Child>& children,
                                   const RectTransform::Placement& own) const {
    int line = lineAxis();
    float along = 0, across = 0;
    for (const Child& c : children) {
        Vector2 preferred = PreferredOf(c, own);
        along += AxisOf(preferred, line);
        across = std::max(across, AxisOf(preferred, 1 - line));
    }
    // On an empty list size() - 1 would wrap round to a huge number. Three children 80 long with
    // spacing 10 need 240 + 20, plus the padding added below.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    Vector2 size;
    AxisOf(size, line) = along;
    AxisOf(size, 1 - line) = across;
    return size + Vector2{padding.x + padding.y, padding.z + padding.w};
}

void LayoutGroup::ArrangeChildren() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    ArrangeChildren(LaidOutChildren(), own->rectSize(), RectTransform::PlacementOf(gameObject()));
}

void LayoutGroup::ArrangeChildren(const std::vector<Child>& children, Vector2 ownSize,
                                  const RectTransform::Placement& own) {
    // Also keeps the size() - 1 below from wrapping round.
    if (children.empty()) return;
    const int line = lineAxis(), cross = 1 - line;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const float padLow[2] = {padding.x, padding.z};  // left, top
    Vector2 inner = ownSize - Vector2{padding.x + padding.y, padding.z + padding.w};
    // Where leftover room goes on each axis: 0 at the start (left, top), 1 at the end.
    const float alignment[2] = {HorizontalFraction(childAlignment), FractionFromTop(childAlignment)};

    // All sizes are settled in a first pass, since the free room is known only once every child is
    // counted.
    std::vector<Vector2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const Child& c : children) {
        Vector2 size = c.rect->RectSizeIn(own);
        Vector2 preferred = PreferredOf(c, own);
        for (int axis = 0; axis < 2; ++axis)
            if (control[axis]) AxisOf(size, axis) = AxisOf(preferred, axis);
        // Filling the inner size overrides the preferred one, but only on an axis the group
        // controls.
        if (control[cross] && expand[cross]) AxisOf(size, cross) = AxisOf(inner, cross);
        total += AxisOf(size, line);
        sizes.push_back(size);
    }
    float room = AxisOf(inner, line) - total;
    // With 300 inside, two children of 100 and spacing 20, the room is 80: each child grows by 40,
    // and 140 + 20 + 140 fills the line.
    if (room > 0 && control[line] && expand[line]) {
        for (Vector2& size : sizes)
            AxisOf(size, line) = AxisOf(size, line) + room / static_cast<float>(sizes.size());
        // The room is used up, so alignment must not shift the line as well.
        room = 0;
    }

    // Children that need more than the inner size start at the padding and run over the far end,
    // whatever the alignment.
    float cursor = padLow[line] + std::max(room, 0.0f) * alignment[line];
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& r = *children[i].rect;
        Vector2 size = sizes[i];
        // Offsets from the group's top-left corner, x rightwards and y downwards.
        Vector2 start;
        AxisOf(start, line) = cursor;
        // Not clamped: a child larger than the inner size sticks out on both sides when the
        // alignment is 0.5.
        AxisOf(start, cross) =
            padLow[cross] + (AxisOf(inner, cross) - AxisOf(size, cross)) * alignment[cross];
        // With both anchors on one point, sizeDelta is the child's whole size.
        r.anchorMin = r.anchorMax = {0, 1};
        r.sizeDelta = size;
        // anchoredPosition places the pivot, with y up. A 100x40 child starting at (10, 20) with
        // its pivot in the middle gets (60, -40).
        r.anchoredPosition = {start.x + size.x * r.pivot.x, -(start.y + size.y * (1 - r.pivot.y))};
        cursor += AxisOf(size, line) + spacing;
    }
}

}  // namespace vantrek
