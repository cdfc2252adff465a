#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The settings dialog, from the menu and from the pause box: language, music, sounds, effects level,
// sky effects (shown only), swipe sensitivity, the opponents' kind and the curved world, the keyboard's
// bindings (one move at a time: its name picks the next move, its keys wait for the key to bind) and the
// game controller in use; the privacy-policy page and quitting. Every change is saved, the slider's too
// once the dialog closes.
//
// JSON: {"type": "MessageSetting", "valueLanguage": "Path", ..., "sliderSensitivity": "Path",
//        "listLanguages": "Path", "curvedWorld": "Path", "textTitle": "Path", ...}
class MessageSetting : public Component {
    VANTREK_COMPONENT(MessageSetting)
    static void Reflect(ClassBuilder<MessageSetting>& t);

    Ref<Text> valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld, valueKeyBinding;
    Ref<Image> iconFlag;
    Ref<Slider> sliderSensitivity;
    Ref<GameObject> listLanguages;
    Ref<GameObject> curvedWorld;
    Ref<Text> textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect,
        textSensitivity, textCompetitor, textCurvedWorld, textKeyAction, textController,
        textButtonPrivacyPolicy, textButtonQuitGame;

    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void SliderSensitivity();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonKeyActionClick();
    void ButtonKeyBindingClick();
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    void Update() override;

  private:
    void ShowValues();
    void ShowKeyBinding();
    void ShowController();
    void Saved();
    int64_t openedFrame_ = -1;
    size_t keyAction_ = 0;  // the move whose keys are shown, in the order of Controls::kActions
    bool waitingForKey_ = false;
    std::string controllerShown_;
};

}  // namespace vantrek
