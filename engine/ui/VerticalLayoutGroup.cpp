/*
 * Registers the column layout component; its layout work is inherited from LayoutGroup.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace vantrek
