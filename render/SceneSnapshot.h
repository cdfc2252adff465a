#pragma once

#include <vector>

#include "render/RenderFrame.h"

namespace vantrek {

class World;
class GameObject;
class Camera;
class Light;
class Fog;
class CurvedWorld;
class MeshRenderer;
class ParticleSystem;
class ShadowFixed;
class LightFence;
class TextureLibrary;

// Everything drawable in the world this frame, gathered in one walk of the active hierarchy (in
// hierarchy order, so the same scene always draws the same way), then cut per camera.
class SceneSnapshot {
  public:
    explicit SceneSnapshot(const World& world);

    // Active, enabled cameras by depth; equal depths keep their hierarchy order.
    const std::vector<const Camera*>& cameras() const { return cameras_; }
    RenderFrame FrameFor(const Camera& camera, TextureLibrary& textures) const;

  private:
    void Visit(const GameObject& object);
    static void AddCameraEffects(const Camera& camera, RenderFrame& frame);
    void AddSprites(const Camera& camera, TextureLibrary& textures, RenderFrame& frame) const;

    std::vector<const Camera*> cameras_;
    std::vector<const MeshRenderer*> renderers_;
    std::vector<const ParticleSystem*> particles_;
    std::vector<const ShadowFixed*> shadows_;
    std::vector<const LightFence*> fences_;
    const Light* light_ = nullptr;
    const Fog* fog_ = nullptr;
    const CurvedWorld* curve_ = nullptr;
};

}  // namespace vantrek
