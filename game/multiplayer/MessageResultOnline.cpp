/*
 * Labels the button of the result box and, when it is pressed, settles what is left of the race
 * and returns to the main page.
 */
#include "game/multiplayer/MessageResultOnline.h"

#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageResultOnline);

void MessageResultOnline::Reflect(ClassBuilder<MessageResultOnline>& t) {
    t.Field("textButOkay", &MessageResultOnline::textButOkay);
    t.Method("ShowMessageBox", &MessageResultOnline::ShowMessageBox)
        .Method("UpdateLanguages", &MessageResultOnline::UpdateLanguages)
        .Method("ButtonOkayClick", &MessageResultOnline::ButtonOkayClick);
}

void MessageResultOnline::ShowMessageBox() {
    UpdateLanguages();
}

void MessageResultOnline::UpdateLanguages() {
    LanguageLabel::Title(textButOkay.Get(), AllLanguages::playBonusButton);
}

void MessageResultOnline::ButtonOkayClick() {
    Modules::CheckShowAds();
    Modules::UpdateIndexRunTerrain();
    // The order matters: BankRace takes what the run gained after the result before ResetGame
    // starts the page over. Without a page on the main camera the box closes and no reset follows.
    CallOn(Modules::panelViewEnemy.Get(), "RunEffectViewEnemy", "BankRace");
    gameObject().SetActive(false);
    Modules::autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ResetGame();
}

}  // namespace vantrek
