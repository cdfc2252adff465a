/*
 * Turns the screen size into a scale for the reference layout, computed anew on each call.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/device/Screen.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Reflect(ClassBuilder<CanvasScaler>& t) {
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

float CanvasScaler::ScaleFactor() const {
    // Guards the divisions below against a zero reference side.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // A 960x1200 screen with reference 480x800 gives min(2, 1.5) = 1.5.
    return std::min(static_cast<float>(Screen::width()) / referenceResolution.x,
                    static_cast<float>(Screen::height()) / referenceResolution.y);
}

}  // namespace vantrek
