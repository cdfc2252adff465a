/*
 * Turns the result of a downward ray into where a blob sits, how dark it is and how wide. Awake
 * joins the world's ShadowSystem, which then asks for RayOrigin and answers through Place. Both
 * opacity and sizeNow work from the height Place stored last.
 */
#include "engine/graphics/ShadowFixed.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/graphics/ShadowSystem.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ShadowFixed);

void ShadowFixed::Reflect(ClassBuilder<ShadowFixed>& t) {
    t.Field("size", &ShadowFixed::size)
        .Field("color", &ShadowFixed::color)
        .Field("fadeHeight", &ShadowFixed::fadeHeight)
        .Field("rayLift", &ShadowFixed::rayLift)
        .Field("maxDistance", &ShadowFixed::maxDistance)
        .Field("groundMask", &ShadowFixed::groundMask)
        .Field("lift", &ShadowFixed::lift)
        .Method("RemoveShadow", &ShadowFixed::RemoveShadow);
}

void ShadowFixed::Awake() {
    ShadowSystem::Install(world()).Register(*this);
}

void ShadowFixed::OnDestroy() {
    // Only looks the system up, since installing one during teardown would be pointless.
    if (auto* shadows = world().GetSystem<ShadowSystem>()) shadows->Unregister(*this);
}

void ShadowFixed::RemoveShadow() {
    removed_ = true;
    grounded_ = false;
}

Vector3 ShadowFixed::RayOrigin() const {
    return transform().position() + Vector3::up() * rayLift;
}

void ShadowFixed::Place(bool hit, Vector3 point) {
    grounded_ = hit && !removed_;
    if (!grounded_) return;
    groundPoint_ = point;
    // Ground above the origin, which rayLift lets the ray find, counts as height zero.
    height_ = std::max(0.0f, transform().position().y - point.y);
}

float ShadowFixed::opacity() const {
    // With fadeHeight 6, a height of 3 leaves half the alpha; zero or less turns fading off.
    float fade = fadeHeight > 0 ? 1 - height_ / fadeHeight : 1;
    return color.a * std::clamp(fade, 0.0f, 1.0f);
}

float ShadowFixed::sizeNow() const {
    // A blob shrinks to half its size by the time it has faded.
    float rise = fadeHeight > 0 ? std::clamp(height_ / fadeHeight, 0.0f, 1.0f) : 0;
    return size * (1 - 0.5f * rise);
}

}  // namespace vantrek
