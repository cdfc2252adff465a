/*
 * Chooses SDL's offscreen driver and Mesa's software drawing through the environment before the
 * window exists, since both are read during start-up, and picks single pixels from captured RGBA
 * rows.
 */
#include "tests/render/OffscreenContext.h"

#include <cstdlib>

namespace vantrek {

OffscreenContext::OffscreenContext() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    window_ = std::make_unique<GlWindow>(options);
}

Pixel Pixel::At(const CapturedFrame& frame, int x, int y) {
    const uint8_t* p = frame.rgba.data() + (static_cast<size_t>(y) * frame.width + x) * 4;
    return {p[0], p[1], p[2]};
}

}  // namespace vantrek
