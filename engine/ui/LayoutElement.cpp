/*
 * Exposes plain data to content; LayoutGroup reads it when it gathers and measures its children.
 */
#include "engine/ui/LayoutElement.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Reflect(ClassBuilder<LayoutElement>& t) {
    t.Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

}  // namespace vantrek
