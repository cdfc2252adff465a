#pragma once

#include <cstdint>
#include <random>

namespace vantrek {

// The one random generator of the whole game. Seeded once as a program starts: from the system's
// entropy when a player launches the game, from --seed or a recording otherwise, so the same content,
// seed and input give the same run. Until then it plays the dice of seed 1.
class Random {
  public:
    static void InitState(uint32_t seed);
    // A seed from the system's entropy, for a launch that should meet new dice.
    static uint32_t EntropySeed();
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
