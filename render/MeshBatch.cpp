/*
 * Gathers a frame's meshes into one world-space vertex list and one index list, then draws ranges
 * of them. The order is Clear, Add for each item, Upload once, then Draw with ranges measured by
 * indexCount. Whatever is added after Upload stays out of the GPU buffers until the next Upload.
 */
#include "render/MeshBatch.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>

namespace vantrek {

namespace {

// Normals follow the inverse transpose of the model's 3x3 part (scales are not uniform).
std::array<float, 9> NormalMatrix(const Matrix4x4& m) {
    float a = m.At(0, 0), b = m.At(0, 1), c = m.At(0, 2);
    float d = m.At(1, 0), e = m.At(1, 1), f = m.At(1, 2);
    float g = m.At(2, 0), h = m.At(2, 1), i = m.At(2, 2);
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A model flattened along an axis has no inverse; the identity avoids a division by zero and
    // leaves normals as they were.
    if (det == 0) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // A scale of (2, 1, 1) gives det 2 and a diagonal of 0.5, 1, 1: normals shrink along the
    // stretched axis.
    float s = 1 / det;
    // Row-major inverse transpose: row j holds the cofactors of row j.
    return {(e * i - f * h) * s, (f * g - d * i) * s, (d * h - e * g) * s,
            (c * h - b * i) * s, (a * i - c * g) * s, (b * g - a * h) * s,
            (b * f - c * e) * s, (c * d - a * f) * s, (a * e - b * d) * s};
}

Vector3 Times(const std::array<float, 9>& n, Vector3 v) {
    return {n[0] * v.x + n[1] * v.y + n[2] * v.z, n[3] * v.x + n[4] * v.y + n[5] * v.z,
            n[6] * v.x + n[7] * v.y + n[8] * v.z};
}

}  // namespace

MeshBatch::MeshBatch() {
    buffers_.FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    buffers_.FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    buffers_.FloatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    buffers_.FloatAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    buffers_.FloatAttribute(4, 1, sizeof(Vertex), offsetof(Vertex, lit));
    glBindVertexArray(0);
}

void MeshBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

void MeshBatch::Add(const MeshData& mesh, const DrawItem& item) {
    // A mesh's indices count from its own first vertex: with 100 vertices already held, its index
    // 2 becomes 102.
    auto base = static_cast<uint32_t>(vertices_.size());
    std::array<float, 9> normal = NormalMatrix(item.model);
    float lit = item.emissive ? 0.0f : 1.0f;
    for (const MeshVertex& v : mesh.vertices)
        vertices_.push_back(
            {item.model.MultiplyPoint(v.position), Times(normal, v.normal), v.uv, item.color, lit});
    for (uint32_t index : mesh.indices)
        indices_.push_back(base + index);
}

void MeshBatch::Upload() {
    buffers_.FillVertices(vertices_.data(), vertices_.size() * sizeof(Vertex));
    buffers_.FillIndices(indices_.data(), indices_.size(), true);
}

void MeshBatch::Draw(size_t firstIndex, size_t count) const {
    if (count == 0) return;
    buffers_.Bind();
    // With an index buffer bound, the last argument is a byte offset: firstIndex 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace vantrek
