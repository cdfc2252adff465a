/*
 * Undoes the camera's placement, then flips z: a point 5 ahead lands at -5.
 */
#include "render/RenderFrame.h"

namespace vantrek {

Matrix4x4 ViewSetup::EyeMatrix(Vector3 position, Quaternion rotation) {
    Matrix4x4 flipZ;
    flipZ.At(2, 2) = -1;
    return flipZ * Matrix4x4::TRS(position, rotation, Vector3::one()).InverseRigid();
}

}  // namespace vantrek
