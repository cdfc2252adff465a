/*
 * Answers ad loads after a delay and puts up the ad page. An ad goes from idle to loading in Load,
 * to loaded or back to idle in OnAnimate, to showing in Present, and to idle again when the page
 * reports its close. Its event handlers run after the new state is set.
 */
#include "engine/services/HouseAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/services/HouseAdScreen.h"

namespace vantrek {

HouseAdSettings HouseAdSettings::FromSettings() {
    HouseAdSettings s;
    // Values out of range are pulled in, not refused: a fill rate of 1.5 becomes 1 and a load time
    // of -2 becomes 0.
    s.fillRate = std::clamp(Settings::GetFloat("houseAdFillRate"), 0.0f, 1.0f);
    s.loadSeconds = std::max(Settings::GetFloat("houseAdLoadSeconds"), 0.0f);
    s.videoSeconds = std::max(Settings::GetFloat("houseAdVideoSeconds"), 0.0f);
    return s;
}

void HouseAd::LoadAd(const AdRequest&) {
    HouseAdNetwork* network = HouseAdNetwork::Current();
    if (!network) {
        Log::Warning("Ads: no ad network in this world; ", adUnitId_, " stays empty");
        return;
    }
    network->Load(*this);
}

void HouseAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
    adUnitId_ = adUnitId;
    LoadAd(request);
}

void HouseAd::Show() {
    HouseAdNetwork* network = HouseAdNetwork::Current();
    if (!IsLoaded() || !network) return;
    network->Present(*this);
}

HouseAdNetwork::HouseAdNetwork(HouseAdSettings chosen)
    : settings(chosen), video(std::make_shared<HouseAd>(HouseAdFormat::rewardedVideo, "")) {}

HouseAdNetwork* HouseAdNetwork::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<HouseAdNetwork>() : nullptr;
}

std::shared_ptr<HouseAd> HouseAdNetwork::CreateInterstitial(std::string adUnitId) {
    return std::make_shared<HouseAd>(HouseAdFormat::interstitial, std::move(adUnitId));
}

void HouseAdNetwork::Load(HouseAd& ad) {
    // A load while one runs or an ad waits is answered by that one, as SDKs do.
    if (ad.state != HouseAd::State::idle) return;
    ad.state = HouseAd::State::loading;
    // The handle is weak, so a waiting load does not keep a dropped ad alive. Even with
    // loadSeconds 0 the answer waits for the next OnAnimate.
    loads.push_back({ad.weak_from_this(), settings.loadSeconds});
}

void HouseAdNetwork::OnAnimate(float, float unscaledDeltaTime) {
    for (PendingLoad& load : loads)
        load.remaining -= unscaledDeltaTime;
    // The answers go out after the list is settled: a handler may well load again.
    std::vector<std::shared_ptr<HouseAd>> answered;
    std::erase_if(loads, [&](const PendingLoad& load) {
        if (load.remaining > 0) return false;
        // The strong pointer holds the ad until its handler has run; for an ad that is gone, the
        // entry just disappears.
        if (auto ad = load.ad.lock()) answered.push_back(std::move(ad));
        return true;
    });
    for (const std::shared_ptr<HouseAd>& ad : answered) {
        // The draw lies from 0 up to but not including 1, so a rate of 0 fills no load and a rate
        // of 1 fills each.
        const bool filled = std::uniform_real_distribution<double>(0, 1)(fill) < settings.fillRate;
        ad->state = filled ? HouseAd::State::loaded : HouseAd::State::idle;
        if (filled) {
            HouseAd::Raise(ad->events.loaded);
        } else if (ad->events.failedToLoad) {
            ad->events.failedToLoad("No fill");
        }
    }
}

void HouseAdNetwork::Present(HouseAd& ad) {
    if (shown) return;  // one screen at a time; the ad stays loaded for later
    const bool isVideo = ad.format() == HouseAdFormat::rewardedVideo;
    // Show has just found this network through the current world, so there is one to dereference.
    HouseAdScreen& page = HouseAdScreen::Build(*World::Current(), isVideo ? settings.videoSeconds : 0);
    shown = &page.gameObject();
    ad.state = HouseAd::State::showing;
    // The page's callbacks hold the ad weakly too: an ad dropped while its page is up is simply
    // not told.
    std::weak_ptr<HouseAd> handle = ad.weak_from_this();
    if (isVideo) {
        page.onFinished = [handle] {
            if (auto a = handle.lock()) HouseAd::Raise(a->events.rewarded);
        };
    }
    page.onClosed = [handle] {
        if (auto a = handle.lock()) {
            // Idle comes before the event, because Load ignores other states and a closed handler
            // may want to load again.
            a->state = HouseAd::State::idle;
            HouseAd::Raise(a->events.closed);
        }
    };
    HouseAd::Raise(ad.events.opening);
    if (isVideo) HouseAd::Raise(ad.events.started);
}

}  // namespace vantrek
