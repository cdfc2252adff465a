/*
 * Registers the component, which has no fields to expose and no behaviour here.
 */
#include "engine/ui/RectMask2D.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RectMask2D);

}  // namespace vantrek
