#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// A strip of light beside the track: a glowing bar `length` long along its object's forward axis
// with a lamp every `spacing` units. A wave of brightness runs along the lamps, `pulseSpeed` waves
// a second of game time, `waveLength` units from crest to crest; between crests a lamp dims to
// `minGlow`. Drawn unlit (it is its own light) with an added halo of `glowSize` round each lamp.
//
// JSON: {"type": "LightFence", "length": 20, "spacing": 2, "color": "#4FE3FF", "pulseSpeed": 1.5,
//        "waveLength": 8, "minGlow": 0.25, "glowSize": 1.2, "barWidth": 0.12}
class LightFence : public Component {
    VANTREK_COMPONENT(LightFence)
    static void Reflect(ClassBuilder<LightFence>& t);

    float length = 20;
    float spacing = 2;
    Color color{0.31f, 0.89f, 1, 1};
    float pulseSpeed = 1.5f;
    float waveLength = 8;
    float minGlow = 0.25f;
    float glowSize = 1.2f;
    float barWidth = 0.12f;

    int lampCount() const;
    // The lamp's distance along the bar from the object's origin.
    float LampOffset(int lamp) const { return static_cast<float>(lamp) * spacing; }
    // Brightness of one lamp now, minGlow..1.
    float GlowOf(int lamp) const;

    void Update() override;

  private:
    float phase_ = 0;  // waves gone by
};

}  // namespace vantrek
