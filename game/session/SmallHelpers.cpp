/*
 * Small independent components that switch their own object off or play a sound. They are driven
 * by the physics step, by methods registered by name, or by the object being enabled.
 */
#include "game/session/SmallHelpers.h"

#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(AutoDisableMe);
VANTREK_REGISTER_COMPONENT(DisableMe);
VANTREK_REGISTER_COMPONENT(DeactiveMessageBox);
VANTREK_REGISTER_COMPONENT(PlayAudioOnEnable);

void AutoDisableMe::Reflect(ClassBuilder<AutoDisableMe>& t) {
    t.Field("imageCheck", &AutoDisableMe::imageCheck);
}

void AutoDisableMe::FixedUpdate() {
    // Polled on the physics step, because nothing here signals the sprite's arrival. With
    // imageCheck unset the object stays on.
    if (imageCheck && imageCheck->hasSprite()) gameObject().SetActive(false);
}

void DisableMe::Reflect(ClassBuilder<DisableMe>& t) {
    t.Method("DisableObjects", &DisableMe::DisableObjects);
}

void DisableMe::DisableObjects() {
    gameObject().SetActive(false);
}

void DeactiveMessageBox::Reflect(ClassBuilder<DeactiveMessageBox>& t) {
    t.Method("DeactiveBox", &DeactiveMessageBox::DeactiveBox)
        .Method("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
}

void DeactiveMessageBox::DeactiveBox() {
    gameObject().SetActive(false);
}

void DeactiveMessageBox::PlayAudioShow() {
    Modules::PlayAudioClipFree(Modules::audioShowMessage, false);
}

void PlayAudioOnEnable::OnEnable() {
    // Played from OnEnable, not once at start, so switching the object off and on plays it again.
    Modules::PlayAudioClipFree(Modules::audioBonusText, false);
}

}  // namespace vantrek
