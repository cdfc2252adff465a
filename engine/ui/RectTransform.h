#pragma once

#include "engine/ui/ScreenRect.h"
#include "engine/ui/UIComponent.h"

namespace vantrek {

// Where a user-interface element sits inside its parent's rectangle, in reference pixels.
// The anchors are fractions of the parent's rectangle (both equal: a point; different: the
// element stretches with the parent); sizeDelta is the size beyond the anchors' span; the pivot
// (a fraction of the element's own size) sits at anchoredPosition from the anchors' reference
// point. The object's transform also counts: its local x and y add to anchoredPosition (that is
// where code puts the copies it places, and where a UIBody2D moves its panel), and its local
// scale scales the element and its children about the pivot. Rotation is not used by the UI.
//
// An object without a RectTransform under a user interface fills its parent's rectangle.
//
// JSON: {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
//        "pivot": [0.5, 0.5], "sizeDelta": [100, 100], "anchoredPosition": [0, 0]}
class RectTransform : public UIComponent {
    VANTREK_COMPONENT(RectTransform)
    static void Reflect(ClassBuilder<RectTransform>& t);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition;

    // An object's rectangle in screen pixels, and how many screen pixels one reference pixel of
    // its children takes on each axis.
    struct Placement {
        ScreenRect rect;
        Vector2 childScale{1, 1};
    };
    // Computed now from the parents' fields, up to the canvas; the layout keeps the same
    // rectangles per frame (UILayout) for what reads them every frame.
    static Placement PlacementOf(const GameObject& object);
    // A canvas's placement: the whole screen, `scaleFactor` screen pixels per reference pixel.
    static Placement CanvasPlacement(float scaleFactor);
    // This element's placement inside a parent placed as given: one step of PlacementOf.
    Placement PlacementIn(const Placement& parent) const;
    // rectSize for a parent placed as given.
    Vector2 RectSizeIn(const Placement& parent) const;

    ScreenRect worldRect() const { return PlacementOf(gameObject()).rect; }
    // Screen pixels per reference pixel of this element's own anchoredPosition and sizeDelta.
    Vector2 pixelsPerUnit() const;
    // The element's size in its own reference pixels (before its local scale).
    Vector2 rectSize() const;
    // Sets the size on one axis (0 x, 1 y) whatever the anchors, as layouts and fitters need.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSizeWithCurrentAnchors(int axis, float size, const Placement& parent);

    // Where the object's parent is placed (the whole screen above the top).
    static Placement ParentPlacement(const GameObject& object);

  private:
    Vector2 AnchorSpan(const Placement& parent) const;
};

}  // namespace vantrek
