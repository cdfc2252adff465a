#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace vantrek {

class RectTransform;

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
class LayoutGroup : public Component {
    VANTREK_COMPONENT(LayoutGroup)
    static void Reflect(ClassBuilder<LayoutGroup>& t);

    Vector4 padding;  // left, right, top, bottom
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::upperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // The size the children need, padding included, in reference pixels.
    Vector2 PreferredSize() const;
    void ArrangeChildren();

  protected:
    // 0: children in a row (left to right), 1: in a column (top to bottom).
    virtual int lineAxis() const = 0;

  private:
    struct Child {
        RectTransform* rect;
        Vector2 preferred;
    };
    std::vector<Child> LaidOutChildren() const;
};

}  // namespace vantrek
