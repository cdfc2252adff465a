#pragma once

#include "engine/core/Component.h"
#include "engine/services/SocialNetwork.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The main page's invitation offer: each friend invited pays Modules.coinBonusInvite coins, until the
// allowance Modules.coinMaxInvite (renewed each day) is spent.
//
// JSON: {"type": "MessageInviteFB", "textTitle": "Path", "textNote": "Path", "textButton": "Path"}
class MessageInviteFB : public Component {
    VANTREK_COMPONENT(MessageInviteFB)
    static void Reflect(ClassBuilder<MessageInviteFB>& t);

  public:
    static constexpr int maxRecipients = 100;

    Ref<Text> textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonInviteClick();
    void ButtonCloseClick();
    void RewardInviteFB(const SocialNetwork::DialogResult& result);

    // The invitation in the current language; with no dialog to pay (null), it pays nothing.
    static void SendInvitation(MessageInviteFB* payer);
};

}  // namespace vantrek
