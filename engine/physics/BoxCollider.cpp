#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace vantrek {

VANTREK_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Reflect(ClassBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Bounds BoxCollider::bounds() const {
    // Walk up the parents rather than build matrices: most of the world is not turned at all, and
    // the track rebuilds hundreds of boxes every step.
    Vector3 c = center;
    Vector3 e = size * 0.5f;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        c = Vector3::Scale(t->localScale, c);
        e = Vector3::Scale(t->localScale, e);
        if (t->localRotation != Quaternion::identity()) {
            Quaternion r = t->localRotation;
            c = r * c;
            // At right angles a turn only trades the axes, so the half sizes trade places with it.
            Vector3 ax = r * Vector3{e.x, 0, 0}, ay = r * Vector3{0, e.y, 0}, az = r * Vector3{0, 0, e.z};
            e = {std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x),
                 std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y),
                 std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z)};
        }
        c += t->localPosition;
    }
    return {c, {std::abs(e.x), std::abs(e.y), std::abs(e.z)}};
}

}  // namespace vantrek
