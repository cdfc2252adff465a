#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace vantrek {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// Triangles of one shape in its own space, ready for upload.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // A flat quad of `columns` x `rows` cells between four corners given counter-clockwise as
    // seen from the side the normal faces.
    void AddGrid(Vector3 origin, Vector3 along, Vector3 across, Vector3 normal, int columns, int rows);
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
};

}  // namespace vantrek
