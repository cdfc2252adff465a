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
    Vector2 preferred = group->PreferredSize();
    if (horizontalFit == FitMode::preferredSize) rect->SetSizeWithCurrentAnchors(0, preferred.x);
    if (verticalFit == FitMode::preferredSize) rect->SetSizeWithCurrentAnchors(1, preferred.y);
}

}  // namespace vantrek
