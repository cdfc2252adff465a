/*
 * Builds four-cornered quads in world space and files them in the frame's sprite batches. The Add
 * methods pick a batch by blend and texture through Batch, then append corners with AddQuad, so
 * quads of one material share a list. The camera's axes are fixed at construction, so one object
 * serves one camera. Finish belongs after the last Add call, as it orders only the batches present
 * by then.
 */
#include "render/SpriteQuads.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/graphics/LightFence.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ShadowFixed.h"

namespace vantrek {

namespace {

// Uses only the upper 3x3 part, so a velocity is turned and scaled by the matrix but not shifted
// by its translation.
Vector3 MultiplyVector(const Matrix4x4& m, Vector3 v) {
    return {m.At(0, 0) * v.x + m.At(0, 1) * v.y + m.At(0, 2) * v.z,
            m.At(1, 0) * v.x + m.At(1, 1) * v.y + m.At(1, 2) * v.z,
            m.At(2, 0) * v.x + m.At(2, 1) * v.y + m.At(2, 2) * v.z};
}

}  // namespace

// The order of the cross product matters: right (1,0,0) and up (0,1,0) give (0,0,-1), which points
// back at an eye looking along +z.
SpriteQuads::SpriteQuads(RenderFrame& frame, Vector3 eyeRight, Vector3 eyeUp)
    : frame_(frame), right_(eyeRight), up_(eyeUp), toEye_(Vector3::Cross(eyeUp, eyeRight)) {}

// Use the returned reference before the next call to Batch, which may grow frame_.sprites.
SpriteBatch& SpriteQuads::Batch(SpriteBlend blend, unsigned texture) {
    for (SpriteBatch& batch : frame_.sprites)
        if (batch.blend == blend && batch.texture == texture) return batch;
    frame_.sprites.push_back({blend, texture, {}});
    return frame_.sprites.back();
}

void SpriteQuads::AddQuad(SpriteBatch& batch, Vector3 centre, Vector3 halfWidth, Vector3 halfHeight,
                          Color color) {
    // The corners go round the quad, because the renderer's index list joins them as 0,1,2 and
    // 0,2,3.
    batch.corners.push_back({centre - halfWidth - halfHeight, 0, 0, color});
    batch.corners.push_back({centre + halfWidth - halfHeight, 1, 0, color});
    batch.corners.push_back({centre + halfWidth + halfHeight, 1, 1, color});
    batch.corners.push_back({centre - halfWidth + halfHeight, 0, 1, color});
}

void SpriteQuads::AddShadow(const ShadowFixed& shadow) {
    if (!shadow.visible()) return;
    float half = shadow.sizeNow() / 2;
    Color color = shadow.color;
    color.a = shadow.opacity();
    AddQuad(Batch(SpriteBlend::alpha, 0), shadow.groundPoint() + Vector3::up() * shadow.lift,
            Vector3::right() * half, Vector3::forward() * half, color);
}

void SpriteQuads::AddParticles(const ParticleSystem& system, unsigned texture) {
    // Leaving here keeps a system without particles from opening an empty batch.
    if (system.particleCount() == 0) return;
    SpriteBatch& batch = Batch(
        system.blendMode == ParticleBlend::additive ? SpriteBlend::additive : SpriteBlend::alpha, texture);
    Matrix4x4 toWorld = system.ParticlesToWorld();
    bool stretched = system.renderMode == ParticleShape::stretched;
    const Particle* particles = system.particles();
    for (int i = 0; i < system.particleCount(); ++i) {
        const Particle& p = particles[i];
        Vector3 centre = toWorld.MultiplyPoint(p.position);
        float half = system.SizeOf(p) / 2;
        Color color = system.ColorOf(p);
        if (!stretched) {
            AddQuad(batch, centre, right_ * half, up_ * half, color);
            continue;
        }
        // Long along the way it flies, as wide as its size across the view.
        Vector3 velocity = MultiplyVector(toWorld, p.velocity);
        Vector3 across = Vector3::Cross(velocity, toEye_).normalized();
        // The cross product is zero when the particle stands still or flies straight along the
        // view, so any width direction would do and the camera's right is taken.
        if (across == Vector3{}) across = right_;
        // This is half the length. Speed 4, lengthScale 0.5 and size 0.2 give 4 * 0.25 + 0.1 =
        // 1.1, a streak 2.2 long; at speed 0 nothing is left of it.
        Vector3 along = velocity * (system.lengthScale / 2) + velocity.normalized() * half;
        AddQuad(batch, centre, along, across * half, color);
    }
}

void SpriteQuads::AddFence(const LightFence& fence) {
    Matrix4x4 toWorld = fence.transform().localToWorldMatrix();
    // Moving the box by half the length makes it run from the fence's origin to `length` along
    // local z.
    Matrix4x4 bar = toWorld * Matrix4x4::TRS({0, 0, fence.length / 2}, Quaternion::identity(),
                                             {fence.barWidth, fence.barWidth, fence.length});
    frame_.items.push_back({bar, MeshShape::box, fence.color, 0, true});
    SpriteBatch& glows = Batch(SpriteBlend::additive, 0);
    float half = fence.glowSize / 2;
    for (int lamp = 0; lamp < fence.lampCount(); ++lamp) {
        float glow = fence.GlowOf(lamp);
        // Glow dims and shrinks together: at 0.5 a lamp has half the colour, half the alpha and
        // half the width; at 0 its quad is a point.
        Color color{fence.color.r * glow, fence.color.g * glow, fence.color.b * glow, glow};
        Vector3 centre = toWorld.MultiplyPoint({0, 0, fence.LampOffset(lamp)});
        AddQuad(glows, centre, right_ * half * glow, up_ * half * glow, color);
    }
}

void SpriteQuads::Finish() {
    // Alpha blending darkens what lies under it, so light added earlier would be partly covered.
    // Batches of equal blend compare as equal, and the stable sort leaves them in place.
    std::stable_sort(frame_.sprites.begin(), frame_.sprites.end(),
                     [](const SpriteBatch& a, const SpriteBatch& b) {
                         return a.blend == SpriteBlend::alpha && b.blend == SpriteBlend::additive;
                     });
}

}  // namespace vantrek
