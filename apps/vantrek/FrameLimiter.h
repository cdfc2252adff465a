#pragma once

#include <cstdint>

namespace vantrek {

// Keeps the loop at no more than 60 frames a second when vsync is missing (virtual displays refuse
// it) and measures the real time of each frame.
class FrameLimiter {
  public:
    static constexpr double kFramesPerSecond = 60;

    FrameLimiter();
    // Waits out the rest of the frame and returns the seconds since the previous call.
    double EndFrame(bool vsync);

  private:
    uint64_t last_;
};

}  // namespace vantrek
