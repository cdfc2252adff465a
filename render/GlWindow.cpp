#include "render/GlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "render/GlPlatform.h"

namespace vantrek {

GlWindow::GlWindow(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video device: ") + SDL_GetError());
    GlPlatform::RequestContext();
    // A high-density screen (a phone's) gets a drawable of its own pixels; the window keeps the size in
    // points. Where the system does not scale (X11) both are the same.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("cannot create an ") + GlPlatform::ContextName() +
                                 " context: " + error);
    }
    // Virtual displays refuse a swap interval; the frame limiter keeps the pace instead.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    Log::Info("render: ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", ",
              SDL_GetCurrentVideoDriver(), vsync_ ? ", vsync" : ", no vsync");
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlWindow::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

float GlWindow::pixelsPerPoint() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    return points > 0 ? static_cast<float>(width()) / static_cast<float>(points) : 1.0f;
}

void GlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace vantrek
