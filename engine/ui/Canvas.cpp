#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Canvas);

void Canvas::Reflect(ClassBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFactor() const {
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFactor() : 1.0f;
}

}  // namespace vantrek
