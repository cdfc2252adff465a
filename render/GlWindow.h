#pragma once

#include <string>

struct SDL_Window;

namespace vantrek {

struct WindowOptions {
    std::string title = "Vantrek";
    int width = 480;
    int height = 800;
    bool fullscreen = false;
    // Screenshot runs and benchmarks draw into a window nobody sees.
    bool hidden = false;
    bool vsync = true;
};

// The SDL window and its OpenGL context (3.3 core on the desktop, ES 3.0 in the browser: GlPlatform).
// Every GL call of the front end happens while one of these is alive.
class GlWindow {
  public:
    explicit GlWindow(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Size of the drawable in pixels, which the game draws and lays out in.
    int width() const;
    int height() const;
    // Drawable pixels per window point: 1 on the desktop, the device pixel ratio in a phone's browser.
    float pixelsPerPoint() const;
    bool vsync() const { return vsync_; }

    void SwapBuffers();

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace vantrek
