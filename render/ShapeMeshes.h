#pragma once

#include "engine/graphics/MeshShape.h"
#include "render/MeshData.h"

namespace vantrek {

// Builds the unit mesh of each shape. Faces running along z are cut into segments, because the
// curved world bends vertices, not faces: a long floor made of one quad would stay straight.
class ShapeMeshes {
  public:
    static constexpr int kSegmentsAlongZ = 16;

    static MeshData Build(MeshShape shape);

  private:
    static MeshData Box();
    static MeshData Cylinder();
    static MeshData Sphere();
    static MeshData Wedge();
    static MeshData Plane();
};

}  // namespace vantrek
