#pragma once

#include "engine/core/Component.h"

namespace vantrek {

enum class FitMode { unconstrained, preferredSize };
VANTREK_ENUM_NAMES(FitMode, "unconstrained", "preferredSize");

// Sizes its object to what the layout group on it needs, so a scroll view's content grows with
// its rows and the scroll view knows where the list ends.
//
// JSON: {"type": "ContentSizeFitter", "horizontalFit": "unconstrained", "verticalFit": "preferredSize"}
class ContentSizeFitter : public Component {
    VANTREK_COMPONENT(ContentSizeFitter)
    static void Reflect(ClassBuilder<ContentSizeFitter>& t);

    FitMode horizontalFit = FitMode::unconstrained;
    FitMode verticalFit = FitMode::unconstrained;

    void Fit();
};

}  // namespace vantrek
