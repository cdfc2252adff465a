/*
 * Closes the bonus box on its button: the box is hidden first, then the session's game-over
 * handling runs and the click sounds.
 */
#include "game/session/MessageBonusFirst.h"

#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageBonusFirst);

void MessageBonusFirst::Reflect(ClassBuilder<MessageBonusFirst>& t) {
    t.Method("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox);
}

void MessageBonusFirst::ButtonCloseBox() {
    gameObject().SetActive(false);
    Modules::HandleGameOver();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace vantrek
