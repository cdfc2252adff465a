#pragma once

#include "engine/core/ClassBuilder.h"
#include "engine/core/EngineSystem.h"

namespace vantrek {

// What the game's input saw, for the browser test: it touches the page like a finger and reads here,
// through the simulator's "get", that presses, moves and releases arrived where they were made. Counted
// at each frame's start, after the input is sampled. Positions in screen pixels, y upwards.
class InputProbe {
  public:
    static inline int pointerDowns = 0;
    static inline int pointerUps = 0;
    static inline int framesHeld = 0;
    static inline float downX = 0, downY = 0;
    static inline float lastX = 0, lastY = 0;
    static inline float upX = 0, upY = 0;

    static void Reflect(ClassBuilder<InputProbe>& t);
};

class InputProbeSystem : public EngineSystem {
  public:
    void OnFrameBegin() override;
};

}  // namespace vantrek
