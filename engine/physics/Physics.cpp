/*
 * Answers ray and sphere queries by testing each box that PhysicsWorld gathers from the colliders'
 * present transforms. Single rays and batches share one nearest-hit search over unit directions,
 * so passage times are distances. Each query has the world rebuild its one shared box list, so a
 * reference to that list must not be kept across another refresh. With no current world or no
 * physics system, queries find nothing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Sweep.h"

namespace vantrek {

namespace {

PhysicsWorld* CurrentPhysics() {
    World* world = World::Current();
    return world ? world->GetSystem<PhysicsWorld>() : nullptr;
}

// The nearest solid box of the mask that the ray (direction already normalised) enters in reach.
bool NearestHit(const std::vector<WorldBox>& boxes, Vector3 origin, Vector3 dir, float maxDistance,
                int layerMask, RaycastHit& hit) {
    bool found = false;
    for (const WorldBox& box : boxes) {
        if (box.trigger || !(box.layerBit & layerMask)) continue;
        // A box that holds the origin is entered at no distance from outside, so it is not seen.
        Passage p = Traverse(box.min, box.max, origin, dir);
        if (!p.Inside() || p.enter < 0 || p.enter > maxDistance) continue;
        // On equal distances the box found first stays, so the order of the boxes decides ties.
        if (found && p.enter >= hit.distance) continue;
        found = true;
        hit.distance = p.enter;
        hit.point = origin + dir * p.enter;
        hit.normal = {};
        // The normal faces against the ray: one heading down, with dir.y = -1, gets +1 on y.
        hit.normal[p.axis] = dir[p.axis] > 0 ? -1.0f : 1.0f;
        hit.collider = box.collider;
    }
    return found;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit) {
    PhysicsWorld* physics = CurrentPhysics();
    Vector3 dir = direction.normalized();
    // A false return leaves the caller's hit untouched.
    if (!physics || dir == Vector3{}) return false;
    return NearestHit(physics->RefreshBoxes(), origin, dir, maxDistance, layerMask, hit);
}

void Physics::RaycastEach(std::span<const Ray> rays, std::span<RaycastResult> results) {
    PhysicsWorld* physics = CurrentPhysics();
    const std::vector<WorldBox>* boxes = physics ? &physics->RefreshBoxes() : nullptr;
    for (size_t i = 0; i < rays.size() && i < results.size(); ++i) {
        const Ray& ray = rays[i];
        Vector3 dir = ray.direction.normalized();
        // A fresh hit for each ray, so a miss reports zeros and not the values of the ray before.
        RaycastHit hit;
        results[i].hit = boxes && dir != Vector3{} &&
                         NearestHit(*boxes, ray.origin, dir, ray.maxDistance, ray.layerMask, hit);
        results[i].point = hit.point;
        results[i].distance = hit.distance;
    }
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, int layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> found;
    PhysicsWorld* physics = CurrentPhysics();
    // Written as a negation so that a NaN radius is refused along with negative ones.
    if (!physics || !(radius >= 0)) return found;
    for (const WorldBox& box : physics->RefreshBoxes()) {
        if ((box.trigger && triggers == QueryTriggers::ignore) || !(box.layerBit & layerMask)) continue;
        // Clamping gives the box's nearest point, which is the centre itself when that lies
        // inside. For x from 0 to 2 and a centre at x = 5 it is x = 2, so radius 3 just reaches
        // it.
        Vector3 closest{std::clamp(centre.x, box.min.x, box.max.x),
                        std::clamp(centre.y, box.min.y, box.max.y),
                        std::clamp(centre.z, box.min.z, box.max.z)};
        if ((closest - centre).sqrMagnitude() <= radius * radius) found.push_back(box.collider);
    }
    return found;
}

}  // namespace vantrek
