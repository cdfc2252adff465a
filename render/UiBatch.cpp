/*
 * Gathers triangles in memory and sends them to GL in one draw for as long as shader mode, texture
 * and clip stay the same. Begin sets the GL state and the screen size, which the shaders and the
 * clip arithmetic use, so it comes first in a frame; End draws what is left. A change of mode,
 * texture or clip first flushes the waiting vertices, which keeps the order of drawing equal to
 * the order of adding.
 */
#include "render/UiBatch.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "render/Shaders.h"

namespace vantrek {

UiBatch::UiBatch() {
    for (size_t mode = 0; mode < shaders_.size(); ++mode)
        shaders_[mode] =
            std::make_unique<ShaderProgram>(shaders::kUiVertex, shaders::UiFragment(static_cast<int>(mode)));
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this call, so vbo_ has to be bound before the
    // attributes are described.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiBatch::Begin(int screenWidth, int screenHeight) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (auto& shader : shaders_) {
        shader->Use();
        glUniform2f(shader->Uniform("uScreen"), static_cast<float>(screenWidth),
                    static_cast<float>(screenHeight));
        glUniform1i(shader->Uniform("uTexture"), 0);
    }
    // The loop above left its last shader in use, so the first Flush must select its own again.
    used_ = nullptr;
}

void UiBatch::Add(const UiQuad& q, QuadMode mode, unsigned texture) {
    UiVertex topLeft{q.x0, q.y0, q.u0, q.v0, q.top}, topRight{q.x1, q.y0, q.u1, q.v0, q.top};
    UiVertex bottomRight{q.x1, q.y1, q.u1, q.v1, q.bottom}, bottomLeft{q.x0, q.y1, q.u0, q.v1, q.bottom};
    AddTriangle(topLeft, topRight, bottomRight, mode, texture);
    AddTriangle(topLeft, bottomRight, bottomLeft, mode, texture);
}

void UiBatch::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, QuadMode mode,
                          unsigned texture) {
    Switch(mode, texture);
    Push(a);
    Push(b);
    Push(c);
}

void UiBatch::Switch(QuadMode mode, unsigned texture) {
    if (mode == mode_ && texture == texture_) return;
    Flush();
    mode_ = mode;
    texture_ = texture;
}

void UiBatch::Push(const UiVertex& v) {
    vertices_.push_back({v.x, v.y, v.u, v.v, v.color.r, v.color.g, v.color.b, v.color.a});
}

void UiBatch::SetClip(float x0, float y0, float x1, float y1) {
    Flush();
    glEnable(GL_SCISSOR_TEST);
    auto left = static_cast<int>(std::floor(x0)), right = static_cast<int>(std::ceil(x1));
    // glScissor counts from the bottom in whole pixels, so y is flipped and the edges round
    // outwards: on a screen 720 high, y 100 to 200.5 gives bottom 519, top 620 and height 101.
    auto bottom = static_cast<int>(std::floor(static_cast<float>(screenHeight_) - y1));
    auto top = static_cast<int>(std::ceil(static_cast<float>(screenHeight_) - y0));
    glScissor(left, bottom, right > left ? right - left : 0, top > bottom ? top - bottom : 0);
}

void UiBatch::ClearClip() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void UiBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void UiBatch::Flush() {
    if (vertices_.empty()) return;
    ShaderProgram* shader = shaders_[static_cast<size_t>(mode_)].get();
    if (shader != used_) {
        shader->Use();
        used_ = shader;
    }
    if (texture_ != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace vantrek
