/*
 * Enters a canvas in its world's UILayout while it is enabled, and works out its scale by
 * searching up the hierarchy.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UILayout.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Canvas);

void Canvas::Reflect(ClassBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::OnEnable() {
    UIComponent::OnEnable();
    UILayout::Install(world()).AddCanvas(*this);
}

void Canvas::OnDisable() {
    UIComponent::OnDisable();
    // Find may give null, and then there is no list to leave.
    if (UILayout* layout = UILayout::Find(world())) layout->RemoveCanvas(*this);
}

float Canvas::scaleFactor() const {
    // A disabled scaler counts as absent, so the search goes on above.
    if (const auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ScaleFactor();
    // The nearest canvas above answers by the same rule: if its scaler gives 1.5, this one returns
    // 1.5.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (const auto* above = o->GetComponent<Canvas>()) return above->scaleFactor();
    return 1.0f;
}

}  // namespace vantrek
