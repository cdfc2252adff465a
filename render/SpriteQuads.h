#pragma once

#include "render/RenderFrame.h"

namespace vantrek {

class ParticleSystem;
class ShadowFixed;
class LightFence;

// Turns particles, blob shadows and the lamps of light fences into the quads of one camera's frame,
// grouped into a batch per material. Particles and lamps face the camera; shadows lie on the ground.
class SpriteQuads {
  public:
    SpriteQuads(RenderFrame& frame, Vector3 eyeRight, Vector3 eyeUp);

    void AddShadow(const ShadowFixed& shadow);
    // `texture` is the system's texture found in the library, 0 for the soft dot.
    void AddParticles(const ParticleSystem& system, unsigned texture);
    // The fence's bar goes with the meshes (unlit); its lamps become added glows.
    void AddFence(const LightFence& fence);
    // Shadows and see-through batches before added light, each keeping the order it began in.
    void Finish();

  private:
    SpriteBatch& Batch(SpriteBlend blend, unsigned texture);
    static void AddQuad(SpriteBatch& batch, Vector3 centre, Vector3 halfWidth, Vector3 halfHeight,
                        Color color);

    RenderFrame& frame_;
    Vector3 right_, up_, toEye_;
};

}  // namespace vantrek
