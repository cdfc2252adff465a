#pragma once

namespace vantrek {

// The size of the screen in pixels, set by the front end or the simulator.
class Screen {
  public:
    static int width() { return size().w; }
    static int height() { return size().h; }
    static void Set(int w, int h) { size() = {w, h}; }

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
