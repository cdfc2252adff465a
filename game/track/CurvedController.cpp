#include "game/track/CurvedController.h"

#include "engine/core/Random.h"
#include "engine/services/CurvedWorld.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CurvedController);

void CurvedController::Reflect(ClassBuilder<CurvedController>& t) {
    t.Field("myCurved", &CurvedController::myCurved)
        .Field("maxXBend", &CurvedController::maxXBend)
        .Field("minXBend", &CurvedController::minXBend)
        .Field("maxXBias", &CurvedController::maxXBias)
        .Field("minXBias", &CurvedController::minXBias)
        .Field("maxYBend", &CurvedController::maxYBend)
        .Field("minYBend", &CurvedController::minYBend)
        .Field("maxYBias", &CurvedController::maxYBias)
        .Field("minYBias", &CurvedController::minYBias)
        .Field("speedXBend", &CurvedController::speedXBend)
        .Field("speedYBend", &CurvedController::speedYBend)
        .Field("speedXBias", &CurvedController::speedXBias)
        .Field("speedYBias", &CurvedController::speedYBias)
        .Field("mesRunXBend", &CurvedController::mesRunXBend)
        .Field("mesRunYBend", &CurvedController::mesRunYBend)
        .Field("mesRunXBias", &CurvedController::mesRunXBias)
        .Field("mesRunYBias", &CurvedController::mesRunYBias)
        .Field("valueXBend", &CurvedController::valueXBend)
        .Field("valueYBend", &CurvedController::valueYBend)
        .Field("valueXBias", &CurvedController::valueXBias)
        .Field("valueYBias", &CurvedController::valueYBias);
}

void CurvedController::Awake() {
    if (!myCurved) myCurved = gameObject().GetComponent<CurvedWorld>();
    SwitchedOff();
}

// The world goes flat rather than freezing wherever the bend stood, and the controller leaves its
// object alone: it may share it with the main camera.
bool CurvedController::SwitchedOff() {
    if (Modules::curvedWorld != 0) return false;
    if (CurvedWorld* kit = myCurved.Get()) {
        kit->horizontalBend = kit->verticalBend = kit->horizontalBias = kit->verticalBias = 0;
    }
    return true;
}

namespace {

// One step of a value's random walk: a new rate is drawn when it is at rest; a moving value that
// passes a bound stops exactly on it.
void Walk(float& kitValue, bool& moving, float& change, Vector2 speed, float minimum, float maximum) {
    if (!moving) {
        change = Random::Range(speed.x, speed.y) * Modules::speedGame;
        moving = true;
        return;
    }
    kitValue += change;
    if (kitValue > maximum) {
        kitValue = maximum;
        moving = false;
    } else if (kitValue < minimum) {
        kitValue = minimum;
        moving = false;
    }
}

}  // namespace

void CurvedController::FixedUpdate() {
    if (SwitchedOff() || Modules::statusGame != StatusGame::play) return;
    CurvedWorld* kit = myCurved.Get();
    if (!kit) return;
    Walk(kit->horizontalBend, mesRunXBend, valueXBend, speedXBend, minXBend, maxXBend);
    Walk(kit->verticalBend, mesRunYBend, valueYBend, speedYBend, minYBend, maxYBend);
    Walk(kit->horizontalBias, mesRunXBias, valueXBias, speedXBias, minXBias, maxXBias);
    Walk(kit->verticalBias, mesRunYBias, valueYBias, speedYBias, minYBias, maxYBias);
}

}  // namespace vantrek
