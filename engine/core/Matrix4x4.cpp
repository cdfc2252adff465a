/*
 * Builds the transform and projection matrices and applies them to column vectors. In a product
 * the right-hand matrix acts first, so a projection goes to the left of a camera matrix, and
 * MultiplyPoint finishes with the perspective divide.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace vantrek {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    // Each column is the image of one scaled axis, so scale acts first, then rotation, then
    // translation.
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    out.m = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 converts to radians and halves the angle at once: 90 degrees gives tan(45°),
    // so f is 1. Aspect must not be 0, nor the two planes equal.
    float f = 1.0f / std::tan(fovDegrees * std::numbers::pi_v<float> / 360.0f);
    Matrix4x4 out;
    out.m = {f / aspect,
             0,
             0,
             0,
             0,
             f,
             0,
             0,
             0,
             0,
             (farPlane + nearPlane) / (nearPlane - farPlane),
             -1,
             0,
             0,
             2 * farPlane * nearPlane / (nearPlane - farPlane),
             0};
    return out;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane) {
    Matrix4x4 out;
    // Maps the box to -1..1 on each axis: with left 0 and right 800, x = 200 becomes 0.25 * 2 - 1
    // = -0.5. Opposite bounds must differ.
    out.m = {2 / (right - left),
             0,
             0,
             0,
             0,
             2 / (top - bottom),
             0,
             0,
             0,
             0,
             -2 / (farPlane - nearPlane),
             0,
             -(right + left) / (right - left),
             -(top + bottom) / (top - bottom),
             -(farPlane + nearPlane) / (farPlane - nearPlane),
             1};
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += At(r, k) * o.At(k, c);
            out.At(r, c) = sum;
        }
    }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // With w = 0 there is no finite point, so the undivided values are returned.
    return w != 0 && w != 1 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

Matrix4x4 Matrix4x4::InverseRigid() const {
    // Rotation plus translation only (a camera's matrix): transpose the rotation, rotate the translation
    // back.
    Matrix4x4 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.At(r, c) = At(c, r);
    for (int r = 0; r < 3; ++r) {
        // Uses the transposed rotation already in out, so the loop above must run first. Any scale
        // in the matrix would make the result wrong.
        out.At(r, 3) = -(out.At(r, 0) * At(0, 3) + out.At(r, 1) * At(1, 3) + out.At(r, 2) * At(2, 3));
    }
    return out;
}

}  // namespace vantrek
