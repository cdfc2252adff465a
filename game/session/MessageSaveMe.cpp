/*
 * Runs the timed continue offer after a crash. StartShowMessage fills the labels and arms a
 * counter, which FixedUpdate advances until the time is up. The counter, the button and a tap
 * outside all test mesShow before acting and clear it, so one showing gets one answer. Running out
 * or tapping outside hides the box and calls Modules::EndRun, while the button tries to pay
 * through Modules::HandleReborn.
 */
#include "game/session/MessageSaveMe.h"

#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/MessageBuyKeys.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageSaveMe);

void MessageSaveMe::Reflect(ClassBuilder<MessageSaveMe>& t) {
    t.Field("iconCooldown", &MessageSaveMe::iconCooldown)
        .Field("textKey", &MessageSaveMe::textKey)
        .Field("totalTextKey", &MessageSaveMe::totalTextKey)
        .Field("timeCooldown", &MessageSaveMe::timeCooldown)
        .Field("mesShow", &MessageSaveMe::mesShow)
        .Field("totalTime", &MessageSaveMe::totalTime)
        .Field("tunTime", &MessageSaveMe::tunTime)
        .Field("textSaveMe", &MessageSaveMe::textSaveMe)
        .Field("textButUpVideo", &MessageSaveMe::textButUpVideo);
    t.Method("StartShowMessage", &MessageSaveMe::StartShowMessage)
        .Method("ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick)
        .Method("PanelOutsideClick", &MessageSaveMe::PanelOutsideClick);
}

void MessageSaveMe::StartShowMessage() {
    LanguageLabel::Title(textSaveMe.Get(), AllLanguages::playSaveMe);
    LanguageLabel::Title(textButUpVideo.Get(), AllLanguages::menuUpVideo);
    LanguageLabel::TitleFont(totalTextKey.Get());
    if (Text* owned = totalTextKey.Get()) owned->text = std::to_string(Modules::totalKey);
    // CostReborn depends on the continues already used in this run: after two, the label reads 4.
    if (Text* cost = textKey.Get()) cost->text = std::to_string(Modules::CostReborn());
    if (Image* icon = iconCooldown.Get()) icon->fillAmount = 1;
    // The limit is held in FixedUpdate steps, the unit tunTime counts in.
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
    if (!mesShow) return;
    if (tunTime < totalTime) {
        ++tunTime;
        // The casts keep the fraction: step 30 of 120 leaves the icon at 0.75, where integer
        // division would hold it at 1 until the last step. A totalTime of 0 never gets here.
        if (Image* icon = iconCooldown.Get())
            icon->fillAmount = 1 - static_cast<float>(tunTime) / static_cast<float>(totalTime);
        return;
    }
    mesShow = false;
    // Closed first, so that what the end of the run shows (an ad, a page) finds no dialog open.
    gameObject().SetActive(false);
    Modules::EndRun();
}

void MessageSaveMe::ButtonSaveMeClick() {
    if (!mesShow) return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // On success the keys are already spent and the run continued when this returns.
    if (!Modules::HandleReborn()) {
        GameObject* box = Modules::mesNotEnoughKey.Get();
        SetShown(box, true);
        if (auto* buyKeys = box ? box->GetComponent<MessageBuyKeys>() : nullptr) buyKeys->StartShowMessage();
    }
    FireTrigger(&gameObject(), "TriClose");
    tunTime = 0;
    // The object is still active here, so without this FixedUpdate would go on counting and end
    // the run.
    mesShow = false;
}

void MessageSaveMe::PanelOutsideClick() {
    // Once the offer is answered (a paid continue is already running) or has run out, a tap on the
    // closing box must not end the run a second time.
    if (!mesShow) return;
    mesShow = false;
    gameObject().SetActive(false);
    Modules::EndRun();
}

}  // namespace vantrek
