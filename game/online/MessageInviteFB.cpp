/*
 * Fills in the invitation offer's texts, opens the network's request dialog and turns the reported
 * recipients into coins. The click sends the request and closes the offer at once, so the payment
 * can come later, through a callback. Payment draws on Modules::coinMaxInvite, which is saved
 * along with the coins.
 */
#include "game/online/MessageInviteFB.h"

#include <algorithm>

#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageInviteFB);

void MessageInviteFB::Reflect(ClassBuilder<MessageInviteFB>& t) {
    t.Field("textTitle", &MessageInviteFB::textTitle)
        .Field("textNote", &MessageInviteFB::textNote)
        .Field("textButton", &MessageInviteFB::textButton);
    t.Method("StartShowMessage", &MessageInviteFB::StartShowMessage)
        .Method("ButtonInviteClick", &MessageInviteFB::ButtonInviteClick)
        .Method("ButtonCloseClick", &MessageInviteFB::ButtonCloseClick);
}

void MessageInviteFB::StartShowMessage() {
    LanguageLabel::Title(textTitle.Get(), AllLanguages::menuInvite);
    LanguageLabel::Body(textNote.Get(), AllLanguages::menuNoteInvite);
    LanguageLabel::Title(textButton.Get(), AllLanguages::menuButtonInvite);
}

void MessageInviteFB::SendInvitation(MessageInviteFB* payer) {
    SocialNetwork* network = SocialNetwork::Current();
    if (!network) return;
    SocialNetwork::DialogCallback reward;
    if (payer) {
        // The callback may run after the offer has closed, so it holds a Ref and pays only if Get
        // still yields the component.
        Ref<MessageInviteFB> dialog(payer);
        reward = [dialog](const SocialNetwork::DialogResult& result) {
            if (MessageInviteFB* shown = dialog.Get()) shown->RewardInviteFB(result);
        };
    }
    network->AppRequest(LanguageLabel::Current(AllLanguages::menuMessageInvite),
                        LanguageLabel::Current(AllLanguages::menuTitleInvite), maxRecipients, "", reward);
}

void MessageInviteFB::ButtonInviteClick() {
    SendInvitation(this);
    ButtonCloseClick();
}

void MessageInviteFB::ButtonCloseClick() {
    FireTrigger(&gameObject(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageInviteFB::RewardInviteFB(const SocialNetwork::DialogResult& result) {
    if (result.to.empty()) return;
    const long long earned = static_cast<long long>(result.to.size()) * Modules::coinBonusInvite;
    // Seven friends at 100 coins with 500 left earn 700, cut to 500, and the allowance drops to 0.
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    const int coins = static_cast<int>(std::clamp<long long>(earned, 0, std::max(0, Modules::coinMaxInvite)));
    Modules::totalCoin += coins;
    Modules::SaveCoin();
    Modules::coinMaxInvite -= coins;
    Modules::SaveCheckInviteFB();
}

}  // namespace vantrek
