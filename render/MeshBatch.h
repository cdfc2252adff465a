#pragma once

#include <cstdint>
#include <vector>

#include "render/MeshData.h"
#include "render/RenderFrame.h"
#include "render/VertexBuffers.h"

namespace vantrek {

// Every mesh of a frame moved into the world on the CPU and drawn from one vertex buffer in a few
// calls. A software rasteriser spends far longer setting up a draw call than moving a hundred
// vertices, and the scene is mostly a few dozen small shapes each a draw call of its own.
class MeshBatch {
  public:
    // A corner in the world, with the colour and the light choice of the item it belongs to.
    struct Vertex {
        Vector3 position;
        Vector3 normal;  // not normalised
        Vector2 uv;
        Color color;
        float lit = 1;  // 0 for things with their own light, drawn in their colour
    };

    MeshBatch();

    // Empties the batch, keeping its room for the next frame.
    void Clear();
    // Adds a unit mesh placed by the item; its triangles follow those added before.
    void Add(const MeshData& mesh, const DrawItem& item);
    size_t indexCount() const { return indices_.size(); }
    // Sends what was added to the GPU and binds it for Draw.
    void Upload();
    void Draw(size_t firstIndex, size_t count) const;

  private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    VertexBuffers buffers_;
};

}  // namespace vantrek
