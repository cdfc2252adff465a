/*
 * Runs the cool-down of a free-reward box and pays for a watched video. ShowMessageBox starts a
 * tick of one second in which UpdateTime works out allowClick, the bar and the status text from
 * the stored claim time. ButtonViewAdsClick stores a new claim time and requests the video, whose
 * callback leads to CallReward.
 */
#include "game/progression/CooldownReward.h"

#include <algorithm>

#include "game/ads/ADSController.h"
#include "game/localisation/LanguageLabel.h"
#include "game/persistence/DeviceFacts.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_ABSTRACT_COMPONENT(CooldownReward);

void CooldownReward::Reflect(ClassBuilder<CooldownReward>& t) {
    t.Field("secondsCooldown", &CooldownReward::secondsCooldown)
        .Field("runProgress", &CooldownReward::runProgress)
        .Field("textNumMenu", &CooldownReward::textNumMenu)
        .Field("messageBox", &CooldownReward::messageBox)
        .Field("allowClick", &CooldownReward::allowClick)
        .Field("textTitle", &CooldownReward::textTitle)
        .Field("textInfo", &CooldownReward::textInfo)
        .Field("textStatus", &CooldownReward::textStatus)
        .Method("ShowMessageBox", &CooldownReward::ShowMessageBox)
        .Method("UpdateTime", &CooldownReward::UpdateTime)
        .Method("ButtonViewAdsClick", &CooldownReward::ButtonViewAdsClick)
        .Method("ButtonCloseClick", &CooldownReward::ButtonCloseClick)
        .Method("CallReward", &CooldownReward::CallReward);
}

void CooldownReward::ShowMessageBox() {
    const FreeReward kind = reward();
    LanguageLabel::Title(textTitle.Get(), kind.title);
    LanguageLabel::Body(textInfo.Get(), kind.info);
    const bool full = runProgress && runProgress->fillAmount >= 1;
    LanguageLabel::Title(textStatus.Get(), full ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait);
    UpdateTime();
    // Cancelling first keeps a box opened twice from running two ticks. The repeating call starts
    // after a second, hence the direct UpdateTime above.
    CancelInvoke("UpdateTime");
    InvokeRepeating("UpdateTime", 1, 1);
}

double CooldownReward::SecondsSinceClaim() const {
    const char* record = reward().claimRecord;
    auto elapsed = DeviceFacts::Now().ToSeconds() - Modules::LoadOldDateTime(record).ToSeconds();
    // Although const, the method rewrites the stored claim here. A claim 100 seconds ahead gives
    // -100, is replaced by the present moment and returns 0, so the full wait starts from now.
    if (elapsed.count() < 0) {
        Modules::SaveNewDateTime(record);
        return 0;
    }
    return static_cast<double>(elapsed.count());
}

void CooldownReward::UpdateTime() {
    const double elapsed = SecondsSinceClaim();
    // With a cool-down of 15, 6 elapsed seconds give 0.4, and 30 give 2, which the bar caps at 1.
    // A cool-down of zero or less counts as over and avoids the division.
    const double share = secondsCooldown > 0 ? elapsed / secondsCooldown : 1;
    allowClick = share >= 1;
    if (Image* bar = runProgress.Get()) bar->fillAmount = static_cast<float>(std::min(share, 1.0));
    LanguageLabel::Title(textStatus.Get(),
                         allowClick ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait);
}

void CooldownReward::ButtonViewAdsClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (!allowClick) return;
    const FreeReward kind = reward();
    Modules::SaveNewDateTime(kind.claimRecord);
    // At once, so that a second press before the next tick asks for nothing.
    UpdateTime();
    // Both boxes share this field and RewardKeysSkis reads it to choose what to pay, so it has to
    // be set before the video is requested.
    Modules::itemBonusViewAds = kind.itemBonusViewAds;
    if (!ADSController::Instance) return;
    // The callback may come after the box is gone, so it holds a Ref and looks the box up again
    // instead of keeping a raw pointer.
    Ref<CooldownReward> self = this;
    ADSController::Instance->RequestRewardBasedVideo(true, [self](bool watched) {
        if (CooldownReward* box = self.Get()) box->CallReward(watched);
    });
}

void CooldownReward::ButtonCloseClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    CancelInvoke("UpdateTime");
    FireTrigger(messageBox.Get(), "TriClose");
}

void CooldownReward::CallReward(bool obj) {
    if (!obj) return;
    Modules::RewardKeysSkis();
    // stock refers to the session's own total, so reading it after RewardKeysSkis gives the amount
    // with the reward included.
    if (Text* counter = textNumMenu.Get()) counter->text = std::to_string(reward().stock);
}

}  // namespace vantrek
