#include "apps/vantrek/FrameLimiter.h"

#include <SDL2/SDL.h>

namespace vantrek {

FrameLimiter::FrameLimiter() : last_(SDL_GetPerformanceCounter()) {}

double FrameLimiter::EndFrame(bool vsync) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency; };
    // With vsync the swap already waited; a fast monitor may still run above 60, so cap it anyway.
    const double budget = 1.0 / kFramesPerSecond - (vsync ? 0.0005 : 0);
    while (elapsed() < budget) {
        double left = budget - elapsed();
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    }
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last_) / frequency;
    last_ = now;
    return dt;
}

}  // namespace vantrek
