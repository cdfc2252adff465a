/*
 * Appends flat shapes to the same vertex and index lists; each call offsets its indices by the
 * vertices already there, so calls can be mixed freely.
 */
#include "render/MeshData.h"

namespace vantrek {

void MeshData::AddGrid(Vector3 origin, Vector3 along, Vector3 across, Vector3 normal, int columns, int rows) {
    auto base = static_cast<uint32_t>(vertices.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            float u = static_cast<float>(c) / static_cast<float>(columns);
            float v = static_cast<float>(r) / static_cast<float>(rows);
            vertices.push_back({origin + along * u + across * v, normal, {u, v}});
        }
    }
    // Each row has one corner more than cells: 2 columns and 1 row give a stride of 3, and the
    // first cell becomes triangles 0, 1, 4 and 0, 4, 3.
    auto stride = static_cast<uint32_t>(columns + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rows); ++r) {
        for (uint32_t c = 0; c < static_cast<uint32_t>(columns); ++c) {
            uint32_t i = base + r * stride + c;
            indices.insert(indices.end(), {i, i + 1, i + stride + 1, i, i + stride + 1, i + stride});
        }
    }
}

void MeshData::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    // Swapping b and c flips the normal.
    Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a, normal, {0, 0}});
    vertices.push_back({b, normal, {1, 0}});
    vertices.push_back({c, normal, {0, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

}  // namespace vantrek
