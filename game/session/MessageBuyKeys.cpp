/*
 * Settles a continue the player could not pay for: the box shows the price and the keys owned,
 * then either tries the payment again or ends the run. Both answers hide the box.
 */
#include "game/session/MessageBuyKeys.h"

#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageBuyKeys);

void MessageBuyKeys::Reflect(ClassBuilder<MessageBuyKeys>& t) {
    t.Method("StartShowMessage", &MessageBuyKeys::StartShowMessage)
        .Method("ButtonApply", &MessageBuyKeys::ButtonApply)
        .Method("ButtonCancel", &MessageBuyKeys::ButtonCancel);
}

void MessageBuyKeys::StartShowMessage() {
    if (PageMainGame* page = PageMainGame::OnMainCamera()) {
        page->UpdateNeedKeys(Modules::CostReborn());
        page->UpdateKeys();
    }
}

void MessageBuyKeys::ButtonApply() {
    // HandleReborn is tried afresh, so keys gained while the box was open count. A second failure
    // ends the run rather than asking again.
    if (!Modules::HandleReborn()) {
        Modules::EndRun();
        Modules::PlayAudioClipFree(Modules::audioButton, false);
    }
    gameObject().SetActive(false);
}

void MessageBuyKeys::ButtonCancel() {
    Modules::EndRun();
    gameObject().SetActive(false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace vantrek
