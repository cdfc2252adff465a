/*
 * Wraps one GL vertex array and its two buffers. Describing attributes and filling either buffer
 * bind the array first, so several of these can be used in turn.
 */
#include "render/VertexBuffers.h"

#include <epoxy/gl.h>

namespace vantrek {

VertexBuffers::VertexBuffers() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer's binding belongs to the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
}

VertexBuffers::~VertexBuffers() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void VertexBuffers::FloatAttribute(unsigned location, int size, size_t stride, size_t offset) {
    Bind();
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

void VertexBuffers::Bind() const {
    glBindVertexArray(vao_);
    // The vertex array does not record this binding, so it must be set again for uploads and
    // attribute pointers.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void VertexBuffers::FillVertices(const void* data, size_t bytes) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

void VertexBuffers::FillIndices(const uint32_t* indices, size_t count, bool everyFrame) {
    Bind();
    // The size is in bytes: 6 indices take 24. The data lands in ebo_ because Bind restores the
    // array that holds it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(uint32_t)), indices,
                 everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

}  // namespace vantrek
