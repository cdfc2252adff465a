/*
 * Asks SDL for a double-buffered 3.3 core context with at least 24 bits of depth, and hands shader
 * text back unchanged because it is written for that version.
 */
#include "render/GlPlatform.h"

#include <SDL2/SDL.h>

namespace vantrek {

void GlPlatform::RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

const char* GlPlatform::ContextName() {
    return "OpenGL 3.3";
}

std::string GlPlatform::ShaderSource(const char* written) {
    return written;
}

}  // namespace vantrek
