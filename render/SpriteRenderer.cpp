/*
 * Draws sprite batches with four shader programs, one for each mix of textured or not and added or
 * not. Draw sets the blend and depth state and the frame's uniforms, then DrawBatch refills one
 * shared vertex buffer per batch and draws it with indices that EnsureIndices has made ready. At
 * the end Draw turns depth writes back on and restores the usual alpha blend factors.
 */
#include "render/SpriteRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

#include "render/Shaders.h"
#include "render/WorldUniforms.h"

namespace vantrek {

SpriteRenderer::SpriteRenderer() {
    // Bit 1 of the index means textured and bit 0 means additive, so 3 is both; DrawBatch computes
    // its index the same way.
    for (size_t i = 0; i < shaders_.size(); ++i)
        shaders_[i] = std::make_unique<ShaderProgram>(shaders::kSpriteVertex,
                                                      shaders::SpriteFragment(i >= 2, i % 2 == 1));
    buffers_.FloatAttribute(0, 3, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    buffers_.FloatAttribute(1, 2, sizeof(SpriteVertex), offsetof(SpriteVertex, u));
    buffers_.FloatAttribute(2, 4, sizeof(SpriteVertex), offsetof(SpriteVertex, color));
    glBindVertexArray(0);
}

void SpriteRenderer::Draw(const RenderFrame& frame, const Matrix4x4& viewProjection) {
    if (frame.sprites.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Uniform values belong to a program, so all four need them before the batches start switching
    // between programs.
    for (auto& shader : shaders_) {
        shader->Use();
        SetWorldUniforms(*shader, frame, viewProjection);
        glUniform1i(shader->Uniform("uTexture"), 0);
    }
    for (const SpriteBatch& batch : frame.sprites)
        DrawBatch(batch);
    glBindVertexArray(0);
    // With depth writes left off, a later clear of the depth buffer would have no effect.
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void SpriteRenderer::DrawBatch(const SpriteBatch& batch) {
    size_t quads = batch.corners.size() / 4;
    if (quads == 0) return;
    EnsureIndices(quads);
    bool additive = batch.blend == SpriteBlend::additive;
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    shaders_[(batch.texture != 0 ? 2 : 0) + (additive ? 1 : 0)]->Use();
    if (batch.texture != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
    }
    buffers_.FillVertices(batch.corners.data(), quads * 4 * sizeof(SpriteVertex));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
}

void SpriteRenderer::EnsureIndices(size_t quads) {
    if (quads <= indexedQuads_) return;
    // Doubling keeps rebuilds rare: with 100 quads indexed, a request for 101 makes room for 200.
    size_t capacity = std::max<size_t>(quads, indexedQuads_ * 2);
    std::vector<uint32_t> indices;
    indices.reserve(capacity * 6);
    for (uint32_t q = 0; q < capacity; ++q) {
        // Quad 2 starts at vertex 8 and gets the indices 8,9,10 and 8,10,11.
        uint32_t first = q * 4;
        for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + corner);
    }
    buffers_.FillIndices(indices.data(), indices.size(), false);
    indexedQuads_ = capacity;
}

}  // namespace vantrek
