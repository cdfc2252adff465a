#pragma once

// JSON: {"type": "HeroPose", "figure": "Rig", "pose": "HeroStun"}
// beside {"type": "Animation", "clips": ["HeroStun"]} on the same object.

#include <string>

#include "engine/core/Component.h"

namespace vantrek {

// A presentation model of a character (stunned on the high-score page, winning or losing after a
// race): the character's own figure held in one looping pose. The character keeps its models
// switched off; a page shows a copy, which dresses itself in a copy of `figure` (so it wears that
// character's colours) the first time it starts, and plays `pose` on its own animation player.
class HeroPose : public Component {
    VANTREK_COMPONENT(HeroPose)
    static void Reflect(ClassBuilder<HeroPose>& t);

    Ref<GameObject> figure;
    std::string pose;

    void Start() override;
};

}  // namespace vantrek
