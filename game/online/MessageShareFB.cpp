/*
 * Writes the share offer's texts in the current language and passes the click on to
 * Modules::ClickShareFB, which also sees to the reward, so the offer itself keeps no record of it.
 */
#include "game/online/MessageShareFB.h"

#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageShareFB);

void MessageShareFB::Reflect(ClassBuilder<MessageShareFB>& t) {
    t.Field("textTitle", &MessageShareFB::textTitle)
        .Field("textNote", &MessageShareFB::textNote)
        .Field("textButton", &MessageShareFB::textButton);
    t.Method("StartShowMessage", &MessageShareFB::StartShowMessage)
        .Method("ButtonShareClick", &MessageShareFB::ButtonShareClick)
        .Method("ButtonCloseClick", &MessageShareFB::ButtonCloseClick);
}

void MessageShareFB::StartShowMessage() {
    LanguageLabel::Title(textTitle.Get(), AllLanguages::menuShare);
    LanguageLabel::Body(textNote.Get(), AllLanguages::menuNoteShare);
    LanguageLabel::Title(textButton.Get(), AllLanguages::menuButtonShare);
}

// ClickShareFB may return without opening anything when there is no network; the offer closes
// either way, and the button sound comes from ButtonCloseClick.
void MessageShareFB::ButtonShareClick() {
    Modules::ClickShareFB();
    ButtonCloseClick();
}

void MessageShareFB::ButtonCloseClick() {
    FireTrigger(&gameObject(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace vantrek
