/*
 * Scatters the cloud puffs once, in Awake, and afterwards only advances the angle the sky has
 * turned. The puffs keep their unturned directions, so Update never touches the list. Positions
 * and sizes come from one seeded random sequence, so an extra draw inside the loop shifts every
 * later cloud.
 */
#include "engine/graphics/SkyDome.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/graphics/ParticleRandom.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(SkyDome);

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

// Unit vector: heading 0 looks along +z, heading 90 along +x, and elevation 90 straight up.
Vector3 Direction(float headingDegrees, float elevationDegrees) {
    float h = headingDegrees * kDegree, e = elevationDegrees * kDegree;
    return {std::cos(e) * std::sin(h), std::sin(e), std::cos(e) * std::cos(h)};
}

}  // namespace

void SkyDome::Reflect(ClassBuilder<SkyDome>& t) {
    t.Field("topColor", &SkyDome::topColor)
        .Field("horizonColor", &SkyDome::horizonColor)
        .Field("cloudColor", &SkyDome::cloudColor)
        .Field("cloudCount", &SkyDome::cloudCount)
        .Field("cloudSize", &SkyDome::cloudSize)
        .Field("cloudElevation", &SkyDome::cloudElevation)
        .Field("rotationSpeed", &SkyDome::rotationSpeed)
        .Field("angle", &SkyDome::angle)
        .Field("randomSeed", &SkyDome::randomSeed);
}

void SkyDome::Awake() {
    ParticleRandom random;
    random.Seed(static_cast<uint32_t>(randomSeed) + 7u);
    int clouds = std::clamp(cloudCount, 0, kMaxClouds);
    puffs_.clear();
    // Each cloud stays inside its own slice of the circle: with 8 clouds, cloud 2 lands between
    // 2.1 * 45 = 94.5 and 2.9 * 45 = 130.5 degrees. With none, the loop and its division never
    // run.
    for (int i = 0; i < clouds; ++i) {
        // Clouds spread round the whole sky, each a big puff with two smaller ones beside it.
        float heading = (static_cast<float>(i) + random.Range(0.1f, 0.9f)) * 360 / static_cast<float>(clouds);
        float elevation = random.Range(cloudElevation.x, cloudElevation.y);
        float radius = cloudSize * random.Range(0.7f, 1.3f) / 2;
        puffs_.push_back({Direction(heading, elevation), radius});
        for (float side : {-1.0f, 1.0f})
            puffs_.push_back({Direction(heading + side * radius * random.Range(0.9f, 1.4f),
                                        elevation - radius * random.Range(0.1f, 0.4f)),
                              radius * random.Range(0.55f, 0.75f)});
    }
}

void SkyDome::Update() {
    // fmod keeps the sign, so a negative speed runs the angle from 0 down towards -360.
    angle = std::fmod(angle + rotationSpeed * Time::deltaTime(), 360.0f);
}

}  // namespace vantrek
