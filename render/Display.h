#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "render/FrameCapture.h"
#include "render/GlWindow.h"
#include "render/WorldRenderer.h"

namespace vantrek {

class World;

// The window and everything drawn in it: the desktop game, the simulator's --render and the
// screenshot tests all draw a world through one of these.
class Display {
  public:
    // Without any display server the window opens on SDL's offscreen driver (OpenGL through EGL),
    // unless a video driver was chosen explicitly.
    static void ChooseVideoDriver();

    explicit Display(const WindowOptions& options, std::vector<std::filesystem::path> imageFolders = {});

    // Draws the world into the back buffer at the window's current size, which also becomes the
    // game's screen size.
    void Draw(const World& world);
    // The back buffer as drawn; call between Draw and Present.
    CapturedFrame Capture() const;
    // Shows the back buffer once it is fully drawn.
    void Present();

    GlWindow& window() { return *window_; }

  private:
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<WorldRenderer> renderer_;
};

}  // namespace vantrek
