#pragma once

#include "engine/graphics/MeshShape.h"
#include "render/MeshData.h"

namespace vantrek {

// Builds the unit mesh of each shape. Faces running along z are cut into `segments`, because the
// curved world bends vertices, not faces: a long floor made of one quad would stay straight.
class ShapeMeshes {
  public:
    static constexpr int kMaxSegments = 16;

    static MeshData Build(MeshShape shape, int segments);

  private:
    static MeshData Box(int segments);
    static MeshData Cylinder();
    static MeshData Sphere();
    static MeshData Wedge(int segments);
    static MeshData Plane(int segments);
};

}  // namespace vantrek
