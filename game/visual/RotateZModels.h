#pragma once

#include "engine/graphics/Spinner.h"

namespace vantrek {

// The turn of a hoverboard on its thumbnail: about its local z axis, 100 degrees a second while
// started; it starts still and StopRotate sets it back to the pose it was shown in.
//
// JSON: {"type": "RotateZModels", "speedRotate": 100, "startStatus": false, "originAngle": [50, -215, -10]}
class RotateZModels : public Spinner {
    VANTREK_COMPONENT(RotateZModels)

    RotateZModels();
};

}  // namespace vantrek
