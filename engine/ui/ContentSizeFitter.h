#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponent.h"

namespace vantrek {

VANTREK_ENUM(FitMode, int, unconstrained, preferredSize);

// Sizes its object to what the layout group on it needs, so a scroll view's content grows with
// its rows and the scroll view knows where the list ends.
//
// JSON: {"type": "ContentSizeFitter", "horizontalFit": "unconstrained", "verticalFit": "preferredSize"}
class ContentSizeFitter : public UIComponent {
    VANTREK_COMPONENT(ContentSizeFitter)
    static void Reflect(ClassBuilder<ContentSizeFitter>& t);

    FitMode horizontalFit = FitMode::unconstrained;
    FitMode verticalFit = FitMode::unconstrained;

    void Fit();
    // Fit to the group's preferred size, the object's parent being placed at `parent`.
    void Fit(Vector2 preferred, RectTransform& rect, const RectTransform::Placement& parent) const;
};

}  // namespace vantrek
