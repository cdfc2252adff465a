#pragma once

#include <cstdint>

namespace vantrek {

// The clocks of a frame: game time (scaled, stops at time scale 0), real time, fixed steps.
class Clock {
  public:
    static constexpr double kFixedDeltaTime = 0.02;
    // A long hitch must not turn into a burst of fixed steps; the game sees at most this much per frame,
    // in real time and in game time alike.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    // Sums of frame times carry rounding: 15 frames of 1/60 s add up to a hair under 0.25 s. A time
    // counts as reached within this much, for fixed steps and scheduled calls alike.
    static constexpr double kTimeTolerance = 1e-9;
    static constexpr bool Reached(double due, double now) { return due <= now + kTimeTolerance; }

    double time = 0;          // game seconds since start, at the beginning of this frame
    double deltaTime = 0;     // game seconds of this frame
    double unscaledTime = 0;  // real seconds since start
    double unscaledDeltaTime = 0;
    double fixedTime = 0;  // game seconds of the fixed steps done
    double timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Read access to the current world's clock, in the terms component code uses.
class Time {
  public:
    static float time();
    static float deltaTime();  // the fixed step inside fixed updates
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
};

}  // namespace vantrek
