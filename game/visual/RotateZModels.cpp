#include "game/visual/RotateZModels.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RotateZModels);

void RotateZModels::Reflect(ClassBuilder<RotateZModels>& t) {
    auto base = t.Base<Spinner>();
    Spinner::Reflect(base);
}

RotateZModels::RotateZModels() {
    speedRotate = 100;
    startStatus = false;
    axis = Vector3::forward();
}

}  // namespace vantrek
