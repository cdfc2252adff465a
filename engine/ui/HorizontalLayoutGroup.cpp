#include "engine/ui/HorizontalLayoutGroup.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::Reflect(ClassBuilder<HorizontalLayoutGroup>& t) {
    auto base = t.Base<LayoutGroup>();
    LayoutGroup::Reflect(base);
}

}  // namespace vantrek
