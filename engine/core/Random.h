#pragma once

#include <cstdint>
#include <random>

namespace vantrek {

// The one random generator of the whole game. Seeded once (the simulator's --seed), so the
// same content, seed and input give the same run.
class Random {
  public:
    static void InitState(uint32_t seed);
    // An integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();

  private:
    static std::mt19937& Engine();
};

}  // namespace vantrek
