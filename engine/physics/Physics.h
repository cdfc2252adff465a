#pragma once

#include <limits>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace vantrek {

class Collider;

// Whether a query sees trigger colliders. Probes ignore them (a coin overhead is no ceiling); a
// search for pickups, which are triggers, asks for them.
enum class QueryTriggers { ignore, collide };

// Questions about the current world's colliders, answered where their transforms put them now.
// Only colliders that take part (enabled, on active objects) on a layer of the mask count.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest solid collider the ray enters within maxDistance (kInfinity for no limit). A
    // collider that holds the origin is not seen, so a probe inside its own body looks past it.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit);
    // Every collider that reaches within `radius` of `centre`, in the order they woke up.
    static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, int layerMask,
                                                QueryTriggers triggers = QueryTriggers::ignore);
};

}  // namespace vantrek
