#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Physics.h"

namespace vantrek {

class ShadowFixed;
class World;

// Puts every shadow of one world on the ground once a frame, after animation has posed the things
// that cast them. All rays go in one query, so fifty shadows cost one look at the colliders.
class ShadowSystem : public EngineSystem {
  public:
    // The world's shadows, added the first time a shadow wakes.
    static ShadowSystem& Install(World& world);

    void Register(ShadowFixed& shadow) { shadows_.push_back(&shadow); }
    void Unregister(ShadowFixed& shadow);

    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;
    // Casts the rays now (the frame does it after animation; tests may ask in between).
    void PlaceShadows();

  private:
    std::vector<ShadowFixed*> shadows_;
    // Kept between frames, so a warm frame allocates nothing.
    std::vector<ShadowFixed*> casting_;
    std::vector<Ray> rays_;
    std::vector<RaycastResult> hits_;
};

}  // namespace vantrek
