#include "engine/core/Random.h"

namespace vantrek {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(1);
    return engine;
}

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

uint32_t Random::EntropySeed() {
    return static_cast<uint32_t>(std::random_device{}());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Widen before the modulo so that the bias stays below one part in four billion.
    // Two statements: the order of the draws must not be left to the compiler.
    uint64_t high = Engine()();
    uint64_t draw = (high << 32) | Engine()();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // Divide by the largest draw so that both ends are reachable.
    return static_cast<float>(static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max()));
}

}  // namespace vantrek
