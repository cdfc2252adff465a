#include "PhysicsFixture.h"

namespace vantrek {
VANTREK_REGISTER_COMPONENT(ContactLog);
}  // namespace vantrek
