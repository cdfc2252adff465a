/*
 * Combines a distance fade and a height fade into one fog amount, and keeps the settings held at
 * Awake so that ResetValue can undo later changes. Awake has to run first, or ResetValue would
 * write back the zero distances of the unset copies.
 */
#include "engine/graphics/ChangeHeightFog.h"

#include <algorithm>

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ChangeHeightFog);

void ChangeHeightFog::Reflect(ClassBuilder<ChangeHeightFog>& t) {
    t.Field("color", &ChangeHeightFog::color)
        .Field("startDistance", &ChangeHeightFog::startDistance)
        .Field("endDistance", &ChangeHeightFog::endDistance)
        .Field("baseHeight", &ChangeHeightFog::baseHeight)
        .Field("topHeight", &ChangeHeightFog::topHeight)
        .Field("density", &ChangeHeightFog::density)
        .Method("ResetValue", &ChangeHeightFog::ResetValue);
}

void ChangeHeightFog::Awake() {
    startColor_ = color;
    startStartDistance_ = startDistance;
    startEndDistance_ = endDistance;
    startBaseHeight_ = baseHeight;
    startTopHeight_ = topHeight;
    startDensity_ = density;
}

void ChangeHeightFog::ResetValue() {
    color = startColor_;
    startDistance = startStartDistance_;
    endDistance = startEndDistance_;
    baseHeight = startBaseHeight_;
    topHeight = startTopHeight_;
    density = startDensity_;
}

float ChangeHeightFog::AmountAt(float distance, float height) const {
    // The 0.001 floor keeps the division finite when both distances are equal. From 20 to 160,
    // distance 90 gives 0.5.
    float far =
        std::clamp((distance - startDistance) / std::max(endDistance - startDistance, 0.001f), 0.0f, 1.0f);
    // Height 3 between 0 and 12 gives 0.75.
    float low = std::clamp((topHeight - height) / std::max(topHeight - baseHeight, 0.001f), 0.0f, 1.0f);
    return std::clamp(density, 0.0f, 1.0f) * far * low;
}

}  // namespace vantrek
