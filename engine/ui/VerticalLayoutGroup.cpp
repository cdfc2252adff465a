#include "engine/ui/VerticalLayoutGroup.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::Reflect(ClassBuilder<VerticalLayoutGroup>& t) {
    auto base = t.Base<LayoutGroup>();
    LayoutGroup::Reflect(base);
}

}  // namespace vantrek
