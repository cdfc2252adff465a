/*
 * Loads and shows two kinds of ad, following each through an AdsState and an auto-show flag. Awake
 * publishes the controller through Instance and wires the network's rewarded video to the Handle
 * methods; the interstitial is created and wired in RequestInterstitial. A request with autoShow
 * shows an ad that is already loaded; otherwise it notes in the flag whether the ad should show
 * itself on arrival, and the loaded handler reads that flag. Reward outcomes reach the requester
 * through Answer, which calls the one stored callback.
 */
#include "game/ads/ADSController.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ADSController);

void ADSController::Reflect(ClassBuilder<ADSController>& t) {
    t.Field("interstitialAndroid", &ADSController::interstitialAndroid)
        .Field("rewardAndroid", &ADSController::rewardAndroid)
        .Field("interstitialAutoShow", &ADSController::interstitialAutoShow)
        .Field("rewardVideoAutoShow", &ADSController::rewardVideoAutoShow)
        .Field("interstitialState", &ADSController::interstitialState)
        .Field("rewardState", &ADSController::rewardState)
        .Method("RequestInterstitial", &ADSController::RequestInterstitial)
        .Method("ShowInterstitial", &ADSController::ShowInterstitial)
        .Method("ShowRewardBasedVideo", &ADSController::ShowRewardBasedVideo);
}

void ADSController::Awake() {
    // Set before the network check, so the controller can be found even when there is no ad
    // network.
    Instance = this;
    // A unit given in the component's own data wins; the settings fill in only what was left
    // empty.
    if (interstitialAndroid.empty()) interstitialAndroid = Settings::GetString("adUnitInterstitial");
    if (rewardAndroid.empty()) rewardAndroid = Settings::GetString("adUnitRewardedVideo");
    HouseAdNetwork* network = HouseAdNetwork::Current();
    if (!network) {
        Log::Warning("ADSController: no ad network; no ad will show");
        return;
    }
    // Held weakly, so the controller does not keep the video alive; each later use locks it first
    // and does nothing when it is gone.
    rewardBasedVideo = network->rewardBasedVideo();
    network->rewardBasedVideo()->events = {
        .loaded = [this] { HandleRewardBasedVideoLoaded(); },
        .failedToLoad = [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); },
        .opening = [this] { HandleRewardBasedVideoOpened(); },
        .started = [this] { HandleRewardBasedVideoStarted(); },
        .rewarded = [this] { HandleRewardBasedVideoRewarded(); },
        .closed = [this] { HandleRewardBasedVideoClosed(); },
    };
}

void ADSController::OnDestroy() {
    // A newer controller may have taken the video's events over; those stay.
    if (Instance != this) return;
    // The handlers capture this, so they must not stay on a video that outlives the controller.
    if (auto video = rewardBasedVideo.lock()) video->events = {};
    Instance = nullptr;
}

void ADSController::RequestInterstitial(bool autoShow) {
    // With autoShow false a loaded ad is left waiting for ShowInterstitial.
    if (interstitialState == AdsState::Loaded && autoShow) {
        ShowInterstitial();
        return;
    }
    // While an ad is loading or waiting, no second one is made and the request only updates the
    // flag. A later call can so turn a silent pre-load into one that shows itself, or the reverse.
    if (interstitialState != AdsState::Loading && (!interstitial || !interstitial->IsLoaded())) {
        HouseAdNetwork* network = HouseAdNetwork::Current();
        if (!network) return;
        interstitial = network->CreateInterstitial(interstitialAndroid);
        interstitial->events = {
            .loaded = [this] { HandleInterstitialLoaded(); },
            .failedToLoad = [this](const std::string& m) { HandleInterstitialFailedToLoad(m); },
            .opening = [this] { HandleInterstitialOpened(); },
            .closed = [this] { HandleInterstitialClosed(); },
        };
        interstitial->LoadAd(adRequest);
        interstitialState = AdsState::Loading;
    }
    interstitialAutoShow = autoShow;
}

void ADSController::ShowInterstitial() {
    if (!interstitial || !interstitial->IsLoaded()) return;
    interstitial->Show();
    // Flag and state are both spent with the ad, so the next request starts from nothing.
    interstitialAutoShow = false;
    interstitialState = AdsState::None;
}

void ADSController::RequestRewardBasedVideo(bool autoShow, Callback callback) {
    // Stored before either path below, because both lead to this requester's outcome; the earlier
    // callback is dropped without being called.
    callBack = std::move(callback);
    if (rewardState == AdsState::Loaded && autoShow) {
        ShowRewardBasedVideo();
        return;
    }
    if (auto video = rewardBasedVideo.lock(); video && rewardState != AdsState::Loading)
        video->LoadAd(adRequest, rewardAndroid);
    rewardVideoAutoShow = autoShow;
}

void ADSController::ShowRewardBasedVideo() {
    auto video = rewardBasedVideo.lock();
    if (!video || !video->IsLoaded()) return;
    video->Show();
    rewardState = AdsState::None;
    rewardVideoAutoShow = false;
}

void ADSController::HandleInterstitialLoaded() {
    Log::Debug("Interstitial: loaded");
    interstitialState = AdsState::Loaded;
    if (interstitialAutoShow) ShowInterstitial();
}

void ADSController::HandleInterstitialFailedToLoad(const std::string& message) {
    Log::Debug("Interstitial: failed to load: ", message);
    // Error does not block a new load as Loading does, so a later request can try again.
    interstitialState = AdsState::Error;
}

void ADSController::HandleInterstitialOpened() {
    Log::Debug("Interstitial: opened");
}

void ADSController::HandleInterstitialClosed() {
    Log::Debug("Interstitial: closed");
}

void ADSController::HandleRewardBasedVideoLoaded() {
    Log::Debug("Reward Based Video: loaded");
    rewardState = AdsState::Loaded;
    // Nothing has been watched yet, so the requester hears false; true comes from
    // HandleRewardBasedVideoRewarded. The callback runs before the flag is read, so a request made
    // inside it can still change whether the video shows itself.
    Answer(false);
    if (rewardVideoAutoShow) ShowRewardBasedVideo();
}

void ADSController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Debug("Reward Based Video: failed to load: ", message);
    rewardState = AdsState::Error;
    Answer(false);
}

void ADSController::HandleRewardBasedVideoOpened() {
    Log::Debug("Reward Based Video: opened");
}

void ADSController::HandleRewardBasedVideoStarted() {
    Log::Debug("Reward Based Video: started");
}

void ADSController::HandleRewardBasedVideoRewarded() {
    Log::Debug("Reward Based Video: rewarded");
    Answer(true);
}

// A video closed before its reward sends no further answer; the false from its load stays the last
// word.
void ADSController::HandleRewardBasedVideoClosed() {
    Log::Debug("Reward Based Video: closed");
}

void ADSController::Answer(bool rewarded) const {
    // A copy: the callback may well make the next request, which replaces it.
    if (Callback heard = callBack) heard(rewarded);
}

}  // namespace vantrek
