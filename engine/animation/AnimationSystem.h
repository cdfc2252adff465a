#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationLibrary.h"
#include "engine/core/EngineSystem.h"

namespace vantrek {

class Animation;
class Animator;
class World;

// Advances every clip player and state machine of one world once a frame, after the late
// updates: players and game-time machines by the frame's game time, real-time machines by the
// real time that passed, so they go on while the clock is stopped.
class AnimationSystem : public EngineSystem {
  public:
    explicit AnimationSystem(World& world) : world_(world) {}
    // The world's animation, added the first time anything asks; players and machines ask as they wake.
    static AnimationSystem& Install(World& world);

    // The clips and machines of the world's content, read on first use; empty without content.
    const AnimationLibrary& library();

    void Register(Animation& player) { players_.push_back(&player); }
    void Unregister(Animation& player);
    void Register(Animator& animator) { animators_.push_back(&animator); }
    void Unregister(Animator& animator);

    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

  private:
    World& world_;
    std::unique_ptr<AnimationLibrary> library_;
    // Slots of components that went away are cleared at once and dropped after the advance, so
    // that game code called from an event may create or destroy players safely.
    std::vector<Animation*> players_;
    std::vector<Animator*> animators_;
};

}  // namespace vantrek
