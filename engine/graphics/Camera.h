#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace vantrek {

VANTREK_ENUM(CameraClear, int, solidColor, skyGradient);

// A perspective view of the world from its object, looking along the object's forward axis.
// Cameras draw in order of depth; one with a target texture draws into that texture (shown by a
// raw image of the same name) instead of the screen.
class Camera : public Component {
    VANTREK_COMPONENT(Camera)
    static void Reflect(ClassBuilder<Camera>& t);

    // Everything but the night layer, which only the UI thumbnails' cameras show.
    static constexpr int kDefaultMask = Layers::kEverything & ~(1 << Layers::kNight);

    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClear clearFlags = CameraClear::solidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Color skyTop{0.25f, 0.55f, 0.95f, 1};
    Color skyBottom{0.85f, 0.93f, 1, 1};
    int cullingMask = kDefaultMask;
    std::string targetTexture;  // empty: the screen
    int targetWidth = 256;
    int targetHeight = 256;

    bool Sees(int layer) const { return (cullingMask >> layer) & 1; }
};

}  // namespace vantrek
