/*
 * Adds a small rotation at each fixed step while startStatus is set, and snaps to originAngle when
 * stopped.
 */
#include "engine/graphics/Spinner.h"

#include "engine/core/Time.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Spinner);

void Spinner::Reflect(ClassBuilder<Spinner>& t) {
    t.Field("speedRotate", &Spinner::speedRotate)
        .Field("startStatus", &Spinner::startStatus)
        .Field("originAngle", &Spinner::originAngle)
        .Field("axis", &Spinner::axis)
        .Method("StartRotate", &Spinner::StartRotate)
        .Method("StopRotate", &Spinner::StopRotate);
}

void Spinner::StopRotate() {
    startStatus = false;
    transform().SetLocalEulerAngles(originAngle);
}

void Spinner::FixedUpdate() {
    if (!startStatus) return;
    Transform& t = transform();
    // Multiplying on the right makes the axis the object's own; normalizing keeps rounding errors
    // from building up over many steps.
    t.localRotation =
        (t.localRotation * Quaternion::AngleAxis(speedRotate * Time::fixedDeltaTime(), axis)).normalized();
}

}  // namespace vantrek
