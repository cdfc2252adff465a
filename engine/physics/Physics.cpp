#include "engine/physics/Physics.h"

#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace vantrek {

namespace {

PhysicsWorld* CurrentPhysics() {
    World* world = World::Current();
    return world ? world->GetSystem<PhysicsWorld>() : nullptr;
}

// Distance along the ray at which it enters the box, with the axis of the face it enters by;
// nothing when it misses or starts inside.
bool EnterBox(const WorldBox& box, Vector3 origin, Vector3 dir, float& distance, int& axis) {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    axis = -1;
    for (int k = 0; k < 3; ++k) {
        if (dir[k] == 0) {
            if (origin[k] < box.min[k] || origin[k] > box.max[k]) return false;
            continue;
        }
        float t1 = (box.min[k] - origin[k]) / dir[k];
        float t2 = (box.max[k] - origin[k]) / dir[k];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = k;
        }
        exit = std::min(exit, t2);
    }
    if (axis < 0 || enter > exit || enter < 0) return false;
    distance = enter;
    return true;
}

// The nearest solid box of the mask that the ray (direction already normalised) enters in reach.
bool NearestHit(const std::vector<WorldBox>& boxes, Vector3 origin, Vector3 dir, float maxDistance,
                int layerMask, RaycastHit& hit) {
    bool found = false;
    for (const WorldBox& box : boxes) {
        if (box.trigger || !(box.layerBit & layerMask)) continue;
        float distance;
        int axis;
        if (!EnterBox(box, origin, dir, distance, axis) || distance > maxDistance) continue;
        if (found && distance >= hit.distance) continue;
        found = true;
        hit.distance = distance;
        hit.point = origin + dir * distance;
        hit.normal = {};
        hit.normal[axis] = dir[axis] > 0 ? -1.0f : 1.0f;
        hit.collider = box.collider;
    }
    return found;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit) {
    PhysicsWorld* physics = CurrentPhysics();
    Vector3 dir = direction.normalized();
    if (!physics || dir == Vector3{}) return false;
    return NearestHit(physics->RefreshBoxes(), origin, dir, maxDistance, layerMask, hit);
}

void Physics::RaycastEach(std::span<const Ray> rays, std::span<RaycastResult> results) {
    PhysicsWorld* physics = CurrentPhysics();
    const std::vector<WorldBox>* boxes = physics ? &physics->RefreshBoxes() : nullptr;
    for (size_t i = 0; i < rays.size() && i < results.size(); ++i) {
        const Ray& ray = rays[i];
        Vector3 dir = ray.direction.normalized();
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
    if (!physics) return found;
    for (const WorldBox& box : physics->RefreshBoxes()) {
        if ((box.trigger && triggers == QueryTriggers::ignore) || !(box.layerBit & layerMask)) continue;
        Vector3 closest{std::clamp(centre.x, box.min.x, box.max.x),
                        std::clamp(centre.y, box.min.y, box.max.y),
                        std::clamp(centre.z, box.min.z, box.max.z)};
        if ((closest - centre).sqrMagnitude() <= radius * radius) found.push_back(box.collider);
    }
    return found;
}

}  // namespace vantrek
