/*
 * Registers the gradient component and exposes its two colours to reflection.
 */
#include "engine/ui/UIGradient.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(UIGradient);

void UIGradient::Reflect(ClassBuilder<UIGradient>& t) {
    t.Field("topColor", &UIGradient::topColor).Field("bottomColor", &UIGradient::bottomColor);
}

}  // namespace vantrek
