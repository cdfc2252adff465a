#pragma once

namespace vantrek {

// A platform service driven by the world's frame (physics, animation, web, storage, audio).
// Each hook runs at its fixed place in the frame; see World::Frame.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameBegin() {}
    virtual void OnFixedStep(float) {}
    virtual void OnAnimate(float, float) {}
    virtual void OnFrameEnd() {}
    virtual void OnShutdown() {}
};

}  // namespace vantrek
