/*
 * Gathers one ray per active shadow, casts them in a single query and hands each result back to
 * its shadow. Shadows enter and leave the list as raw pointers, so each must unregister before it
 * dies. One index means the same shadow in casting_, rays_ and hits_.
 */
#include "engine/graphics/ShadowSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/graphics/ShadowFixed.h"

namespace vantrek {

ShadowSystem& ShadowSystem::Install(World& world) {
    if (auto* existing = world.GetSystem<ShadowSystem>()) return *existing;
    auto system = std::make_unique<ShadowSystem>();
    // Taken before the move empties `system`; the object itself stays where it is.
    ShadowSystem& shadows = *system;
    world.AddSystem(std::move(system));
    return shadows;
}

void ShadowSystem::Unregister(ShadowFixed& shadow) {
    std::erase(shadows_, &shadow);
}

void ShadowSystem::OnAnimate(float, float) {
    PlaceShadows();
}

void ShadowSystem::PlaceShadows() {
    casting_.clear();
    rays_.clear();
    for (ShadowFixed* shadow : shadows_) {
        if (!shadow->isActiveAndEnabled() || shadow->removed()) continue;
        casting_.push_back(shadow);
        rays_.push_back({shadow->RayOrigin(), Vector3::down(), shadow->maxDistance, shadow->groundMask});
    }
    if (casting_.empty()) return;
    hits_.resize(rays_.size());
    Physics::RaycastEach(rays_, hits_);
    for (size_t i = 0; i < casting_.size(); ++i)
        casting_[i]->Place(hits_[i].hit, hits_[i].point);
}

}  // namespace vantrek
