/*
 * Translates between layer names and numbers by scanning one small table. A number without a name
 * becomes its decimal text, so 7 gives "7", which NameToLayer does not turn back but answers with
 * -1.
 */
#include "engine/core/Layers.h"

#include <array>
#include <utility>

namespace vantrek {

namespace {
constexpr std::array<std::pair<std::string_view, int>, 6> kLayers{{
    {"Default", Layers::kDefault},
    {"UI", Layers::kUI},
    {"ZRP-Hero", Layers::kHero},
    {"ZRP-Barrier", Layers::kBarrier},
    {"ZRP-Terrain", Layers::kTerrain},
    {"ZRP-Night", Layers::kNight},
}};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (const auto& [n, layer] : kLayers)
        if (n == name) return layer;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    for (const auto& [n, l] : kLayers)
        if (l == layer) return std::string(n);
    return std::to_string(layer);
}

}  // namespace vantrek
