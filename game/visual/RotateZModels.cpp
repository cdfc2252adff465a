/*
 * Only sets starting values; the turning itself is inherited from Spinner.
 */
#include "game/visual/RotateZModels.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RotateZModels);

RotateZModels::RotateZModels() {
    speedRotate = 100;
    startStatus = false;
    axis = Vector3::forward();
}

}  // namespace vantrek
