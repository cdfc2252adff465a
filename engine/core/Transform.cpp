/*
 * Converts between an object's local values and world space by recursing through its parents. Only
 * local values are stored, so a change to an ancestor shows in the next query with nothing to
 * refresh, and the cost grows with depth. The world setters solve for the local value that gives
 * the wanted result under the present parent.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace vantrek {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // Solves parent * local = world for local; the inverse must stand on the left because
    // rotations do not commute.
    localRotation = p ? Quaternion::Inverse(p->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale;
    // Rotations at right angles permute the axes; take the parent's scale along our own axes.
    Vector3 ps = p->lossyScale();
    // With a parent scale of (2, 1, 1) and a local turn of 90 degrees about z, our x axis lies
    // along the parent's y and gets 1, while our y axis gets 2. The absolute values keep an axis
    // that points backwards from flipping the sign.
    Quaternion r = localRotation;
    Vector3 ax = r * Vector3::right(), ay = r * Vector3::up(), az = r * Vector3::forward();
    auto along = [&](Vector3 a) {
        return std::abs(a.x) * ps.x + std::abs(a.y) * ps.y + std::abs(a.z) * ps.z;
    };
    return {localScale.x * along(ax), localScale.y * along(ay), localScale.z * along(az)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move; InverseTransformPoint undoes these in the opposite order.
    Vector3 here = localRotation * Vector3::Scale(localScale, local) + localPosition;
    Transform* p = parent();
    return p ? p->TransformPoint(here) : here;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    // The outermost ancestor was applied last, so it is undone first.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation) * (inParent - localPosition);
    // An axis scaled to 0 has lost its coordinate; it comes back as 0 rather than as infinity or
    // NaN.
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y),
            safeDiv(unrotated.z, localScale.z)};
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

}  // namespace vantrek
