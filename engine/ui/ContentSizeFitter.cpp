/*
 * Copies the preferred size of the layout group on the same object into its rect transform, one
 * axis at a time. The short Fit looks up the parts and the parent's placement, then hands over to
 * the other.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Reflect(ClassBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Fit() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const auto* group = gameObject().GetComponent<LayoutGroup>();
    if (!rect || !group || !group->enabled()) return;
    Fit(group->PreferredSize(), *rect, RectTransform::ParentPlacement(gameObject()));
}

void ContentSizeFitter::Fit(Vector2 preferred, RectTransform& rect,
                            const RectTransform::Placement& parent) const {
    // Axis 0 is the width, 1 the height; an unconstrained axis keeps its size.
    if (horizontalFit == FitMode::preferredSize) rect.SetSizeWithCurrentAnchors(0, preferred.x, parent);
    if (verticalFit == FitMode::preferredSize) rect.SetSizeWithCurrentAnchors(1, preferred.y, parent);
}

}  // namespace vantrek
