/*
 * Supplies the challenge half of the offer dialog: kind() ties the shared flow of OfferDialog to
 * the session's challenge data, and SetValueContent draws one record.
 */
#include "game/progression/ChallengeController.h"

#include "game/persistence/SavedNumber.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ChallengeController);

void ChallengeController::Reflect(ClassBuilder<ChallengeController>& t) {
    t.Field("textValueText", &ChallengeController::textValueText)
        .Method("GetNewChallenge", &ChallengeController::GetNewChallenge)
        .Method("GetValueChallenge", &ChallengeController::GetValueChallenge);
}

// Filled in by position, so the order must match OfferKind's members; several neighbours share a
// type, and swapping them would still compile.
OfferDialog::OfferKind ChallengeController::kind() const {
    return {"ChallengeKezo",
            "/vantrek/GetChallenge.php",
            5,
            Modules::linkGetChallenge,
            Modules::dataChallengeUse,
            Modules::dataChallengeNew,
            Modules::dataChallengeOld,
            Modules::newChallenge,
            Modules::autoGetChallenge,
            &Modules::ResetChallenge,
            &Modules::SaveDataChallenge,
            AllLanguages::menuChallenge,
            AllLanguages::menuTitleChallenge,
            AllLanguages::menuNoteChallenge,
            AllLanguages::menuNoChallenge};
}

// A record "1;2;KEY;0;10,20" shows "KEY". The size test matters because a stored record reaches
// this method without passing AcceptsOffer.
void ChallengeController::SetValueContent(const std::string& dataString) {
    const std::vector<std::string> fields = SavedNumber::Split(dataString);
    if (Text* word = textValueText.Get(); word && fields.size() > 2) word->text = fields[2];
}

}  // namespace vantrek
