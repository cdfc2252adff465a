#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// Turns its object about a local axis at every fixed step while started: coins and pickups on the
// track, boards on their thumbnails. StopRotate puts the object back to its rest orientation
// `originAngle` (Euler degrees).
//
// JSON: {"type": "Spinner", "speedRotate": 50, "startStatus": true, "originAngle": [0, 0, 0],
//        "axis": [0, 1, 0]}
class Spinner : public Component {
    VANTREK_COMPONENT(Spinner)
    static void Reflect(ClassBuilder<Spinner>& t);

    float speedRotate = 50;  // degrees per second of game time
    bool startStatus = true;
    Vector3 originAngle{};
    Vector3 axis = Vector3::up();

    void StartRotate() { startStatus = true; }
    void StopRotate();

    void FixedUpdate() override;
};

}  // namespace vantrek
