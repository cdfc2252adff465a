/*
 * Owns a framebuffer with a colour texture and a depth buffer, and lets callers draw into it or
 * copy it back. Bind and Unbind must come in pairs without nesting, since only one previous
 * framebuffer is remembered. ReadPixels makes such a pair itself, so call it outside theirs.
 */
#include "render/RenderTexture.h"

#include <algorithm>

#include <epoxy/gl.h>

#include <stdexcept>

namespace vantrek {

RenderTexture::RenderTexture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has a single level, and GL's default minifying filter would need mipmaps to
    // sample it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // This leaves framebuffer 0 bound whatever was bound before, so construct outside another
    // target's Bind and Unbind.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) throw std::runtime_error("render texture framebuffer is incomplete");
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &colour_);
}

void RenderTexture::Bind() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

Texture RenderTexture::ReadPixels(int width, int height) {
    // Asking for 300 x 100 of a 256 x 256 target gives 256 x 100.
    Texture picture(std::min(width, width_), std::min(height, height_));
    Bind();
    // Rows must follow each other without gaps; an alignment of 8 would pad a 3-pixel row from 12
    // bytes to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's rows and the texture's both run bottom first.
    glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    Unbind();
    return picture;
}

void RenderTexture::Unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
}

}  // namespace vantrek
