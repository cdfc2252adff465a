#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The settings dialog, from the menu and from the pause box: language, music, sounds, effects level,
// sky effects (shown only), swipe sensitivity, the opponents' kind and the curved world; the
// privacy-policy page and quitting. Every change is saved, the slider's too once the dialog closes.
//
// JSON: {"type": "MessageSetting", "valueLanguage": "Path", ..., "sliderSensitivity": "Path",
//        "listLanguages": "Path", "curvedWorld": "Path", "textTitle": "Path", ...}
class MessageSetting : public Component {
    VANTREK_COMPONENT(MessageSetting)
    static void Reflect(ClassBuilder<MessageSetting>& t);

    Ref<Text> valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld;
    Ref<Image> iconFlag;
    Ref<Slider> sliderSensitivity;
    Ref<GameObject> listLanguages;
    Ref<GameObject> curvedWorld;
    Ref<Text> textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect,
        textSensitivity, textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;

    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void SliderSensitivity();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    void Update() override;

  private:
    void ShowValues();
    void Saved();
    int64_t openedFrame_ = -1;
};

}  // namespace vantrek
