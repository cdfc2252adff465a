/*
 * Holds a 4x4 transform that starts as the identity, with builders for object and projection
 * matrices; InverseRigid is valid only for rotation plus translation.
 */
#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace vantrek {

// Column-major 4x4 matrix, laid out as OpenGL expects.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane);

    // Columns are contiguous, so the translation At(0, 3) is m[12]. Indices are not checked
    // against 0..3.
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Matrix4x4 InverseRigid() const;
};

}  // namespace vantrek
