#pragma once

#include <cstdint>

namespace vantrek {

// A small random stream of an effect's own (xorshift32). Effects draw only from these, so how many
// sparks fly never shifts the draws of the game's seeded Random.
class ParticleRandom {
  public:
    void Seed(uint32_t seed) { state_ = seed != 0 ? seed : 0x9E3779B9u; }
    // A float in [0, 1).
    float value() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }
    float Range(float low, float high) { return low + (high - low) * value(); }

  private:
    uint32_t state_ = 0x9E3779B9u;
};

}  // namespace vantrek
