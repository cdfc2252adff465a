#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrek {

// A vertex array with a vertex buffer and an index buffer of its own, refilled as often as needed.
class VertexBuffers {
  public:
    VertexBuffers();
    ~VertexBuffers();
    VertexBuffers(const VertexBuffers&) = delete;
    VertexBuffers& operator=(const VertexBuffers&) = delete;

    // Float attribute `location` of `size` components, `offset` bytes into vertices `stride` apart.
    void FloatAttribute(unsigned location, int size, size_t stride, size_t offset);
    // Binds the array, which the other calls and the draws use.
    void Bind() const;
    // New contents, replacing the old (streamed vertices change every frame; indices may not).
    void FillVertices(const void* data, size_t bytes);
    void FillIndices(const uint32_t* indices, size_t count, bool everyFrame);

  private:
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
};

}  // namespace vantrek
