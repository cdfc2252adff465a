/*
 * Offers the rating page and records that the player went there. Both buttons end in the same
 * close step, which fires the closing animation and plays the click.
 */
#include "game/session/MessageRate.h"

#include "engine/core/Settings.h"
#include "engine/device/Device.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageRate);

void MessageRate::Reflect(ClassBuilder<MessageRate>& t) {
    t.Field("textTitle", &MessageRate::textTitle)
        .Field("textNote", &MessageRate::textNote)
        .Field("textButton", &MessageRate::textButton);
    t.Method("StartShowMessage", &MessageRate::StartShowMessage)
        .Method("ButtonRateClick", &MessageRate::ButtonRateClick)
        .Method("ButtonCloseClick", &MessageRate::ButtonCloseClick);
}

void MessageRate::StartShowMessage() {
    LanguageLabel::Title(textTitle.Get(), AllLanguages::menuRate);
    LanguageLabel::Body(textNote.Get(), AllLanguages::menuNoteRate);
    LanguageLabel::Title(textButton.Get(), AllLanguages::menuButtonRate);
}

// The flag is saved whether or not a device was there to open the page, so it records the tap, not
// a finished rating.
void MessageRate::ButtonRateClick() {
    // The store page is a setting; the design's address parts stay empty until a store exists.
    const std::string address = Modules::linkChange.empty() ? Settings::GetString("ratingUrl")
                                                            : Modules::linkChange + Modules::linkStoreGame;
    if (Device* device = Device::Current()) device->OpenURL(address);
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    // Closing through the other handler gives this button its sound and animation too, so neither
    // is repeated here.
    ButtonCloseClick();
}

void MessageRate::ButtonCloseClick() {
    // Only the trigger is fired; the object is not deactivated in this method.
    FireTrigger(&gameObject(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace vantrek
