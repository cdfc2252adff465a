/*
 * Update moves the object by speed times frame time while an endless routine flips the sign of
 * speed, so at speed 2 and turnAfter 1 it swings about 2 units each way.
 */
#include "game/demo/DemoMover.h"

#include "engine/core/Time.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(DemoMover);

void DemoMover::Reflect(ClassBuilder<DemoMover>& t) {
    t.Field("speed", &DemoMover::speed)
        .Field("turnAfter", &DemoMover::turnAfter)
        .Field("turns", &DemoMover::turns);
}

void DemoMover::Start() {
    StartRoutine(TurnRound());
}

void DemoMover::Update() {
    transform().Translate(Vector3{speed * Time::deltaTime(), 0, 0});
}

Routine DemoMover::TurnRound() {
    while (true) {
        co_await WaitForSeconds(turnAfter);
        speed = -speed;
        ++turns;
    }
}

}  // namespace vantrek
