/*
 * Registers the row layout; the arranging itself is inherited from LayoutGroup.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace vantrek
