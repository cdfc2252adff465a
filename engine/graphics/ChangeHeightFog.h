#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// Fog by height and distance for the camera on the same object: things fade to `color` the farther
// they are (from startDistance to endDistance) and the lower they stand (fully below baseHeight,
// not at all above topHeight), at most by `density`. A balloon flight switches it on to sink the
// city under a haze and tweens its values (they are plain reflected fields, so animation states
// reach them as "ChangeHeightFog.density"); ResetValue puts back the values it woke with.
//
// JSON: {"type": "ChangeHeightFog", "color": "#DDE8F2", "startDistance": 20, "endDistance": 160,
//        "baseHeight": 0, "topHeight": 12, "density": 0.85}
class ChangeHeightFog : public Component {
    VANTREK_COMPONENT(ChangeHeightFog)
    static void Reflect(ClassBuilder<ChangeHeightFog>& t);

    Color color{0.87f, 0.91f, 0.95f, 1};
    float startDistance = 20;
    float endDistance = 160;
    float baseHeight = 0;
    float topHeight = 12;
    float density = 0.85f;

    void ResetValue();

    // How much of the fog colour covers a point at this distance from the camera and this height.
    float AmountAt(float distance, float height) const;

    void Awake() override;

  private:
    Color startColor_;
    float startStartDistance_ = 0, startEndDistance_ = 0, startBaseHeight_ = 0, startTopHeight_ = 0,
          startDensity_ = 0;
};

}  // namespace vantrek
