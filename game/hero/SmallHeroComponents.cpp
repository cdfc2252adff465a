// The hoverboard's data, the stowed board, the presentation poses and the menu flourish.

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/hero/CallAniRandom.h"
#include "game/hero/CheckUseSkis.h"
#include "game/hero/HeroPose.h"
#include "game/hero/SkisController.h"
#include "game/session/Modules.h"

namespace vantrek {

// Registration is by type here, while the fields each type accepts are listed in its own Reflect
// below.
VANTREK_REGISTER_COMPONENT(SkisController);
VANTREK_REGISTER_COMPONENT(CheckUseSkis);
VANTREK_REGISTER_COMPONENT(CallAniRandom);
VANTREK_REGISTER_COMPONENT(HeroPose);

// The strings are the JSON keys of a board template. A key left out keeps the default from the
// class, so a template with no price costs 10000.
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

// A bone with no children means no board is mounted on it, so the stowed one shows as long as the
// player owns at least one. The test runs every physics step, hence the comparison before
// SetActive, which leaves an unchanged object alone.
void CheckUseSkis::FixedUpdate() {
    GameObject* bone = boneControllSkis.Get();
    GameObject* stowed = meshShowSkis.Get();
    if (!bone || !stowed) return;
    const bool show = bone->childCount() == 0 && Modules::totalSkis > 0;
    if (stowed->activeSelf() != show) stowed->SetActive(show);
}

void HeroPose::Reflect(ClassBuilder<HeroPose>& t) {
    t.Field("figure", &HeroPose::figure).Field("pose", &HeroPose::pose);
}

void HeroPose::Start() {
    const GameObject* source = figure.Get();
    // The child is looked up by name first, so an object that already carries its figure does not
    // get a second one.
    if (source && !gameObject().Find(source->name)) {
        GameObject* dressed = world().Instantiate(*source, &gameObject());
        // Taking the source's exact name is what makes the lookup above succeed for this child.
        dressed->name = source->name;
        dressed->transform.localPosition = {};
        dressed->transform.SetLocalEulerAngles({});
    }
    auto* player = gameObject().GetComponent<Animation>();
    // With no player, or no clip called `pose`, the figure stays attached but nothing is played.
    AnimationState* state = player ? player->GetState(pose) : nullptr;
    if (!state) return;
    state->wrapMode = WrapMode::loop;
    player->Play(pose);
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

// Invoke finds the method by the name that Reflect registers, so both strings must change
// together. With timeRandom (5, 10) the next call comes after a delay drawn between 5 and 10.
void CallAniRandom::ScheduleNext() {
    Invoke("PlayAnimation", Random::Range(timeRandom.x, timeRandom.y));
}

void CallAniRandom::PlayAnimation() {
    const GameObject* parent = gameObject().parent();
    const GameObject* page = Modules::containMainGame.Get();
    // An object without a parent passes the parent test, but a missing or hidden main page blocks
    // the trigger.
    if (myAnimator && gameObject().activeInHierarchy() && (!parent || parent->activeInHierarchy()) && page &&
        page->activeInHierarchy())
        myAnimator->SetTrigger(nameTrigger);
    // The next call is booked even when the trigger was skipped; otherwise one hidden moment would
    // end the chain for good.
    ScheduleNext();
}

}  // namespace vantrek
