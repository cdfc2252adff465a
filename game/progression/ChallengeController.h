#pragma once

#include "game/progression/OfferDialog.h"

namespace vantrek {

// The menu's challenge dialog. A challenge record is five fields joined by ";": two the client leaves
// alone, the word whose letters are collected in order, the reward kind, and the reward range "min,max"
// (the amount is drawn from min up to but not including max each time the challenge is reset).
//
// JSON: {"type": "ChallengeController", "textValueText": "...", ...the OfferDialog fields}
class ChallengeController : public OfferDialog {
    VANTREK_COMPONENT(ChallengeController)
    static void Reflect(ClassBuilder<ChallengeController>& t);

    Ref<Text> textValueText;

    void SetValueContent(const std::string& dataString) override;
    void GetNewChallenge() { AcceptOffer(); }
    void GetValueChallenge() { FetchOffer(); }

  protected:
    OfferKind kind() const override;
};

}  // namespace vantrek
