/*
 * Offers three ways on from a crash: applying with enough keys, watching a rewarded video, or
 * ending the run. videoOwed links a video request to its callback: ButtonViewAdsClick sets it,
 * while showing the box again, cancelling or granting the continue clears it, so an outdated
 * result does nothing.
 */
#include "game/session/MessageBuyKeys.h"

#include "game/ads/ADSController.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageBuyKeys);

void MessageBuyKeys::Reflect(ClassBuilder<MessageBuyKeys>& t) {
    t.Method("StartShowMessage", &MessageBuyKeys::StartShowMessage)
        .Method("ButtonApply", &MessageBuyKeys::ButtonApply)
        .Method("ButtonCancel", &MessageBuyKeys::ButtonCancel)
        .Method("ButtonViewAdsClick", &MessageBuyKeys::ButtonViewAdsClick)
        .Method("CallReward", &MessageBuyKeys::CallReward);
}

void MessageBuyKeys::StartShowMessage() {
    videoOwed = false;
    if (PageMainGame* page = PageMainGame::OnMainCamera()) {
        page->UpdateNeedKeys(Modules::CostReborn());
        page->UpdateKeys();
    }
}

void MessageBuyKeys::ButtonApply() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (Modules::HandleReborn()) {
        gameObject().SetActive(false);
        return;
    }
    // Still too few: the box stays, showing the keys owned now, until the player chooses.
    StartShowMessage();
}

void MessageBuyKeys::ButtonCancel() {
    videoOwed = false;
    gameObject().SetActive(false);
    Modules::EndRun();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageBuyKeys::ButtonViewAdsClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (!ADSController::Instance) return;
    // Set before the request, so that an outcome reported during the call itself is accepted. The
    // callback keeps a Ref instead of a raw pointer and does nothing when the box no longer
    // resolves.
    videoOwed = true;
    Modules::itemBonusViewAds = "Continue";
    Ref<MessageBuyKeys> self = this;
    ADSController::Instance->RequestRewardBasedVideo(true, [self](bool watched) {
        if (MessageBuyKeys* box = self.Get()) box->CallReward(watched);
    });
}

void MessageBuyKeys::CallReward(bool watched) {
    if (!watched || !videoOwed || Modules::statusGame != StatusGame::over) return;
    // Cleared before the run continues, so a second report for the same video grants nothing.
    videoOwed = false;
    gameObject().SetActive(false);
    Modules::ContinueRun();
}

}  // namespace vantrek
