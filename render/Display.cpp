#include "render/Display.h"

#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/device/Screen.h"

namespace vantrek {

void Display::ChooseVideoDriver() {
    if (std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

Display::Display(const WindowOptions& options, std::vector<std::filesystem::path> imageFolders)
    : window_(std::make_unique<GlWindow>(options)),
      renderer_(std::make_unique<WorldRenderer>(std::move(imageFolders))) {
    Screen::Set(window_->width(), window_->height());
}

void Display::Draw(const World& world) {
    int w = window_->width(), h = window_->height();
    Screen::Set(w, h);
    renderer_->Render(world, w, h);
}

CapturedFrame Display::Capture() const {
    return FrameCapture::Read(window_->width(), window_->height());
}

void Display::Present() {
    window_->SwapBuffers();
    // SDL's offscreen driver swaps without waiting for the drawing: frames would pile up unseen and
    // every frame time measured around a frame (benchmarks, the simulator's --render, the frame
    // limiter) would leave the drawing out.
    glFinish();
}

}  // namespace vantrek
