#pragma once

#include <string>
#include <string_view>

namespace vantrek {

// The named layers of the game's world; masks are bit sets of layer numbers.
class Layers {
  public:
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr int kHero = 8;
    static constexpr int kBarrier = 9;
    static constexpr int kTerrain = 10;
    static constexpr int kNight = 11;
    static constexpr int kEverything = ~0;

    // -1 when the name is not a layer.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int Mask(int layer) { return 1 << layer; }
};

}  // namespace vantrek
