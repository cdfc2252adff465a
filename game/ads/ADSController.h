#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/HouseAds.h"
#include "game/ads/AdsState.h"

namespace vantrek {

// The game's one door to the ads: one interstitial and the rewarded video, their loading states,
// pre-loading on request and showing when asked. A rewarded-video request hands over a callback that
// hears false when a load ends either way and true once for a video watched to the end; a newer
// request replaces it, so only the latest requester hears the outcome. Callers pay only on true.
//
// JSON: {"type": "ADSController", "interstitialAndroid": "", "rewardAndroid": ""}  (empty: the settings'
// units)
class ADSController : public Component {
    VANTREK_COMPONENT(ADSController)
    static void Reflect(ClassBuilder<ADSController>& t);

    using Callback = std::function<void(bool)>;

    // The controller of the running game, set when its object is created; null before and after.
    static inline ADSController* Instance = nullptr;

    std::string interstitialAndroid;
    std::string rewardAndroid;
    bool interstitialAutoShow = false;
    bool rewardVideoAutoShow = false;
    AdsState interstitialState = AdsState::None;
    AdsState rewardState = AdsState::None;

    void Awake() override;
    void OnDestroy() override;

    void RequestInterstitial(bool autoShow);
    void ShowInterstitial();
    void RequestRewardBasedVideo(bool autoShow, Callback callback);
    void ShowRewardBasedVideo();

    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

  private:
    void Answer(bool rewarded) const;

    std::shared_ptr<HouseAd> interstitial;
    std::weak_ptr<HouseAd> rewardBasedVideo;
    AdRequest adRequest;
    Callback callBack;
};

}  // namespace vantrek
