#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vantrek {

// The sky of the camera on the same object: a dome shaded from `horizonColor` at the horizon to
// `topColor` overhead, a glow around the sun, and clouds of soft puffs that turn slowly about the
// vertical axis (`rotationSpeed` degrees a second of game time; `angle` is how far they have gone).
// The clouds are laid out once, when the sky wakes, from `randomSeed`.
//
// JSON: {"type": "SkyDome", "topColor": "#3F8FE8", "horizonColor": "#CFE8F7",
//        "cloudColor": "#FFFFFFE6", "cloudCount": 8, "cloudSize": 9, "cloudElevation": [6, 30],
//        "rotationSpeed": 1.5, "angle": 0, "randomSeed": 0}
class SkyDome : public Component {
    VANTREK_COMPONENT(SkyDome)
    static void Reflect(ClassBuilder<SkyDome>& t);

    static constexpr int kMaxClouds = 12;
    static constexpr int kPuffsPerCloud = 3;

    Color topColor{0.25f, 0.56f, 0.91f, 1};
    Color horizonColor{0.81f, 0.91f, 0.97f, 1};
    Color cloudColor{1, 1, 1, 0.9f};
    int cloudCount = 8;
    float cloudSize = 9;            // degrees across the sky of a cloud's middle puff
    Vector2 cloudElevation{6, 30};  // degrees above the horizon
    float rotationSpeed = 1.5f;
    float angle = 0;
    int randomSeed = 0;

    // One round puff of cloud: its direction from the eye before the sky turns, and its radius in
    // degrees.
    struct Puff {
        Vector3 direction;
        float radius = 0;
    };
    const std::vector<Puff>& puffs() const { return puffs_; }

    void Awake() override;
    void Update() override;

  private:
    std::vector<Puff> puffs_;
};

}  // namespace vantrek
