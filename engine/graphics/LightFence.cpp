/*
 * Works out how many lamps a fence has and how bright each one is, from a phase that Update moves
 * on with game time.
 */
#include "engine/graphics/LightFence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(LightFence);

void LightFence::Reflect(ClassBuilder<LightFence>& t) {
    t.Field("length", &LightFence::length)
        .Field("spacing", &LightFence::spacing)
        .Field("color", &LightFence::color)
        .Field("pulseSpeed", &LightFence::pulseSpeed)
        .Field("waveLength", &LightFence::waveLength)
        .Field("minGlow", &LightFence::minGlow)
        .Field("glowSize", &LightFence::glowSize)
        .Field("barWidth", &LightFence::barWidth);
}

int LightFence::lampCount() const {
    if (spacing <= 0 || length < 0) return 0;
    // A fence as long as a track is a few hundred lamps at most; content cannot ask for millions.
    return std::min(static_cast<int>(length / spacing) + 1, 1024);
}

float LightFence::GlowOf(int lamp) const {
    // Measured in waves: lamp 2 at spacing 2 and wave length 8 is half a wave along, so at phase 0
    // it sits at minGlow. Without a wave length all lamps pulse together.
    float along = waveLength > 0 ? LampOffset(lamp) / waveLength : 0;
    float wave = 0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * (phase_ - along));
    return minGlow + (1 - minGlow) * wave;
}

void LightFence::Update() {
    // Dropping whole waves leaves the cosine unchanged and keeps the phase small enough for float
    // precision.
    phase_ = std::fmod(phase_ + pulseSpeed * Time::deltaTime(), 1.0f);
}

}  // namespace vantrek
