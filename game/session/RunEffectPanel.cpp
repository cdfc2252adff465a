/*
 * Drives a panel's opening and closing animations through triggers on its own object's Animator,
 * which may be absent. Only a panel that opens itself is also given a timed destruction.
 */
#include "game/session/RunEffectPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RunEffectPanel);

void RunEffectPanel::Reflect(ClassBuilder<RunEffectPanel>& t) {
    t.Field("startOpen", &RunEffectPanel::startOpen).Field("timeRun", &RunEffectPanel::timeRun);
    t.Method("CallClose", &RunEffectPanel::CallClose);
}

void RunEffectPanel::Start() {
    // Without startOpen nothing is scheduled: CallClose sets a trigger but destroys nothing.
    if (!startOpen) return;
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    world().Destroy(&gameObject(), timeRun);
}

void RunEffectPanel::CallClose() {
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetTrigger("TriClose");
}

}  // namespace vantrek
