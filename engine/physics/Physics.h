#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace vantrek {

class Collider;

// Whether a query sees trigger colliders. Probes ignore them (a coin overhead is no ceiling); a
// search for pickups, which are triggers, asks for them.
enum class QueryTriggers { ignore, collide };

// One ray of a batch: from, which way, how far, and the layers it sees.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    float maxDistance = std::numeric_limits<float>::infinity();
    int layerMask = ~0;
};

// What one ray of a batch met, if anything.
struct RaycastResult {
    bool hit = false;
    Vector3 point{};
    float distance = 0;
};

// Questions about the current world's colliders, answered where their transforms put them now.
// Only colliders that take part (enabled, on active objects) on a layer of the mask count.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest solid collider the ray enters within maxDistance (kInfinity for no limit). A
    // collider that holds the origin is not seen, so a probe inside its own body looks past it.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit);
    // Many rays against one reading of the boxes, each answered as Raycast would; `results` holds
    // one entry per ray. Cheaper than one Raycast each when many things ask in one frame (shadows).
    static void RaycastEach(std::span<const Ray> rays, std::span<RaycastResult> results);
    // Every collider that reaches within `radius` of `centre`, in the order they woke up.
    static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, int layerMask,
                                                QueryTriggers triggers = QueryTriggers::ignore);
};

}  // namespace vantrek
