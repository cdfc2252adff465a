#pragma once

#include <array>
#include <memory>
#include <vector>

#include "render/RenderFrame.h"
#include "render/ShaderProgram.h"
#include "render/VertexBuffers.h"

namespace vantrek {

// Draws a frame's sprite batches after its meshes: one call per batch, depth tested against the
// meshes but not written, so sparks hide behind a wall and never behind each other.
class SpriteRenderer {
  public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer&) = delete;
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;

    void Draw(const RenderFrame& frame, const Matrix4x4& viewProjection);

  private:
    void DrawBatch(const SpriteBatch& batch);
    // Two triangles per quad; the index list grows to the largest batch seen and is kept.
    void EnsureIndices(size_t quads);

    // By material: soft dot or texture, blended by alpha or added.
    std::array<std::unique_ptr<ShaderProgram>, 4> shaders_;
    VertexBuffers buffers_;
    size_t indexedQuads_ = 0;
};

}  // namespace vantrek
