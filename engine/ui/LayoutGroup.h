#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIComponent.h"

namespace vantrek {

class LayoutElement;

// Lines up the active children (those with a RectTransform and not ignoring layout) one after the
// other along one axis, `spacing` apart, inside the padding, in hierarchy order. Along each axis
// where the group controls the children's size, a child takes its LayoutElement's preferred
// size (or keeps its own), and with force-expand the children share out the free room (along the
// line) or fill the whole inner size (across it); otherwise children keep their size. Whatever
// room is left places the line by childAlignment. Children are re-anchored at the group's
// top-left corner. The layout runs before the pointer is routed and at the end of every frame.
//
// JSON fields of both groups: "padding": [left, right, top, bottom], "spacing": 0,
// "childAlignment": "upperLeft" | ... | "lowerRight", "childControlWidth": false,
// "childControlHeight": false, "childForceExpandWidth": true, "childForceExpandHeight": true
class LayoutGroup : public UIComponent {
    VANTREK_COMPONENT(LayoutGroup)
    static void Reflect(ClassBuilder<LayoutGroup>& t);

    Vector4 padding;  // left, right, top, bottom
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::upperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // A child the group lines up: its rect transform, and its layout element when one is enabled.
    struct Child {
        RectTransform* rect;
        const LayoutElement* element;
    };

    // The size the children need, padding included, in reference pixels.
    Vector2 PreferredSize() const;
    void ArrangeChildren();
    // The same for children already gathered (active, with a RectTransform, not ignoring layout),
    // with this object placed at `own` and `ownSize` its rectSize, as UILayout has them.
    Vector2 PreferredSize(const std::vector<Child>& children, const RectTransform::Placement& own) const;
    void ArrangeChildren(const std::vector<Child>& children, Vector2 ownSize,
                         const RectTransform::Placement& own);

  protected:
    // 0: children in a row (left to right), 1: in a column (top to bottom).
    virtual int lineAxis() const = 0;

  private:
    std::vector<Child> LaidOutChildren() const;
};

}  // namespace vantrek
