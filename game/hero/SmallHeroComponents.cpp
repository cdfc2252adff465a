// The hoverboard's data, the stowed board and the menu flourish.

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/hero/CallAniRandom.h"
#include "game/hero/CheckUseSkis.h"
#include "game/hero/SkisController.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(SkisController);
VANTREK_REGISTER_COMPONENT(CheckUseSkis);
VANTREK_REGISTER_COMPONENT(CallAniRandom);

void SkisController::Reflect(ClassBuilder<SkisController>& t) {
    t.Field("idSkis", &SkisController::idSkis)
        .Field("costSkis", &SkisController::costSkis)
        .Field("noteSkis", &SkisController::noteSkis)
        .Field("iconSale", &SkisController::iconSale);
}

void CheckUseSkis::Reflect(ClassBuilder<CheckUseSkis>& t) {
    t.Field("boneControllSkis", &CheckUseSkis::boneControllSkis)
        .Field("meshShowSkis", &CheckUseSkis::meshShowSkis);
}

void CheckUseSkis::FixedUpdate() {
    GameObject* bone = boneControllSkis.Get();
    GameObject* stowed = meshShowSkis.Get();
    if (!bone || !stowed) return;
    const bool show = bone->childCount() == 0 && Modules::totalSkis > 0;
    if (stowed->activeSelf() != show) stowed->SetActive(show);
}

void CallAniRandom::Reflect(ClassBuilder<CallAniRandom>& t) {
    t.Field("myAnimator", &CallAniRandom::myAnimator)
        .Field("nameTrigger", &CallAniRandom::nameTrigger)
        .Field("timeRandom", &CallAniRandom::timeRandom)
        .Method("PlayAnimation", &CallAniRandom::PlayAnimation);
}

void CallAniRandom::Awake() {
    ScheduleNext();
}

void CallAniRandom::ScheduleNext() {
    Invoke("PlayAnimation", Random::Range(timeRandom.x, timeRandom.y));
}

void CallAniRandom::PlayAnimation() {
    const GameObject* parent = gameObject().parent();
    const GameObject* page = Modules::containMainGame.Get();
    if (myAnimator && gameObject().activeInHierarchy() && (!parent || parent->activeInHierarchy()) && page &&
        page->activeInHierarchy())
        myAnimator->SetTrigger(nameTrigger);
    ScheduleNext();
}

}  // namespace vantrek
