#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace vantrek {

// One-line helpers that animations and layouts put on objects.

// Switches its object off once its picture has arrived (a spinner over a picture that downloads).
//
// JSON: {"type": "AutoDisableMe", "imageCheck": "Path"}
class AutoDisableMe : public Component {
    VANTREK_COMPONENT(AutoDisableMe)
    static void Reflect(ClassBuilder<AutoDisableMe>& t);

    Ref<Image> imageCheck;

    void FixedUpdate() override;
};

// Switches its object off, from an animation event.
//
// JSON: {"type": "DisableMe"}
class DisableMe : public Component {
    VANTREK_COMPONENT(DisableMe)
    static void Reflect(ClassBuilder<DisableMe>& t);

    void DisableObjects();
};

// A dialog's end-of-animation helpers: switch the box off, play the sound of a box showing.
//
// JSON: {"type": "DeactiveMessageBox"}
class DeactiveMessageBox : public Component {
    VANTREK_COMPONENT(DeactiveMessageBox)
    static void Reflect(ClassBuilder<DeactiveMessageBox>& t);

    void DeactiveBox();
    void PlayAudioShow();
};

// Plays the bonus text sound whenever its object is switched on.
//
// JSON: {"type": "PlayAudioOnEnable"}
class PlayAudioOnEnable : public Component {
    VANTREK_COMPONENT(PlayAudioOnEnable)
    static void Reflect(ClassBuilder<PlayAudioOnEnable>&) {}

    void OnEnable() override;
};

}  // namespace vantrek
