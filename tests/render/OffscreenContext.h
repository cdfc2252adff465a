#pragma once

#include <memory>

#include "render/FrameCapture.h"
#include "render/GlWindow.h"

namespace vantrek {

// A hidden 480 x 800 window on SDL's offscreen driver with Mesa's software rasteriser: no X server
// is needed and the pixels are the same on every machine.
class OffscreenContext {
  public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 800;

    OffscreenContext();
    GlWindow& window() { return *window_; }
    CapturedFrame Capture() const { return FrameCapture::Read(kWidth, kHeight); }

  private:
    std::unique_ptr<GlWindow> window_;
};

// Colour of one pixel of a capture, for assertions.
struct Pixel {
    int r, g, b;
    static Pixel At(const CapturedFrame& frame, int x, int y);
};

}  // namespace vantrek
