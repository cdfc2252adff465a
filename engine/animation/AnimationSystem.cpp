/*
 * Advances the clip players and state machines of one world and holds the content library they
 * use. Removal only empties a slot, so indexes stay valid while a component's Advance runs game
 * code. OnAnimate drops the empty slots after both loops.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"

namespace vantrek {

AnimationSystem& AnimationSystem::Install(World& world) {
    if (auto* existing = world.GetSystem<AnimationSystem>()) return *existing;
    auto system = std::make_unique<AnimationSystem>(world);
    // Taken before the move, which leaves `system` null; the object itself stays where it is.
    AnimationSystem& animation = *system;
    world.AddSystem(std::move(system));
    return animation;
}

const AnimationLibrary& AnimationSystem::library() {
    if (library_) return *library_;
    ContentLibrary* content = world_.content();
    // Nothing is cached here, so content given to the world later is still read by a later call.
    if (!content) {
        static const AnimationLibrary kEmpty;
        return kEmpty;
    }
    library_ = std::make_unique<AnimationLibrary>(content->root());
    return *library_;
}

void AnimationSystem::Unregister(Animation& player) {
    std::replace(players_.begin(), players_.end(), &player, static_cast<Animation*>(nullptr));
}

void AnimationSystem::Unregister(Animator& animator) {
    std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr));
}

void AnimationSystem::OnAnimate(float deltaTime, float unscaledDeltaTime) {
    // By index, with the size read afresh each round: a player registered during Advance may move
    // the vector's storage, and is itself advanced in this same pass.
    for (size_t i = 0; i < players_.size(); ++i) {
        Animation* player = players_[i];
        if (player && player->isActiveAndEnabled()) player->Advance(deltaTime);
    }
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* animator = animators_[i];
        if (animator && animator->isActiveAndEnabled())
            animator->Advance(animator->usesRealTime() ? unscaledDeltaTime : deltaTime);
    }
    std::erase(players_, nullptr);
    std::erase(animators_, nullptr);
}

}  // namespace vantrek
