#pragma once

#include <algorithm>

namespace vantrek {

// The size of the screen in pixels, set by the front end or the simulator.
class Screen {
  public:
    // Layouts, swipe lengths and drag thresholds are written for a portrait screen of this size.
    static constexpr float kReferenceWidth = 480;
    static constexpr float kReferenceHeight = 800;

    static int width() { return size().w; }
    static int height() { return size().h; }
    static void Set(int w, int h) { size() = {w, h}; }

    // Screen pixels per reference pixel, keeping the aspect so that the whole reference screen fits.
    static float ReferenceScale(int w, int h) {
        return std::min(static_cast<float>(w) / kReferenceWidth, static_cast<float>(h) / kReferenceHeight);
    }
    static float ReferenceScale() { return ReferenceScale(width(), height()); }

  private:
    struct Size {
        int w = 480, h = 800;
    };
    static Size& size() {
        static Size s;
        return s;
    }
};

}  // namespace vantrek
