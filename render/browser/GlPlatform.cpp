#include "render/GlPlatform.h"

#include <SDL2/SDL.h>

#include <string_view>

namespace vantrek {

namespace {
constexpr std::string_view kDesktopVersion = "#version 330 core";
// High precision everywhere, as on the desktop: the bend and the fog work on distances of hundreds of units.
constexpr std::string_view kBrowserHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;";
}  // namespace

void GlPlatform::RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

const char* GlPlatform::ContextName() {
    return "OpenGL ES 3.0";
}

std::string GlPlatform::ShaderSource(const char* written) {
    std::string text = written;
    if (text.rfind(kDesktopVersion, 0) == 0) text.replace(0, kDesktopVersion.size(), kBrowserHeader);
    return text;
}

}  // namespace vantrek
