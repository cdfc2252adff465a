#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"

namespace vantrek {

// A request for an ad: the house network targets nobody, so there is nothing in it.
struct AdRequest {};

// How the house network behaves; operator settings, so that a test or a player can make loads fail.
struct HouseAdSettings {
    double fillRate = 1;       // share of loads that bring an ad, 0 to 1
    double loadSeconds = 0.5;  // real seconds a load takes before it is answered
    double videoSeconds = 5;   // real seconds a rewarded video runs before it pays

    // From the "houseAd..." entries of the settings table.
    static HouseAdSettings FromSettings();
};

enum class HouseAdFormat { interstitial, rewardedVideo };

// One ad of the house network, as an advertising SDK hands it out. Load it, wait for "loaded" or
// "failed" (always later, never inside LoadAd), ask IsLoaded, Show it. A shown interstitial is a
// full-screen card with a close button; a shown rewarded video is a full-screen count-down with a
// close button, and pays ("rewarded", exactly once) only when the count-down has run out; closing
// early pays nothing. Either way "closed" follows, and the ad must be loaded again to show again.
class HouseAd : public std::enable_shared_from_this<HouseAd> {
  public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string&)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> started;
        std::function<void()> rewarded;
        std::function<void()> closed;
    };

    HouseAd(HouseAdFormat format, std::string adUnitId) : format_(format), adUnitId_(std::move(adUnitId)) {}

    HouseAdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    Events events;

    void LoadAd(const AdRequest& request);
    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return state == State::loaded; }
    bool IsShowing() const { return state == State::showing; }
    // Does nothing unless loaded.
    void Show();

  private:
    friend class HouseAdNetwork;
    enum class State { idle, loading, loaded, showing };
    static void Raise(const std::function<void()>& event) {
        if (event) event();
    }

    HouseAdFormat format_;
    std::string adUnitId_;
    State state = State::idle;
};

// The house-ad network of a world: answers loads after a while with the configured fill rate and puts
// the ad screens up. One rewarded video per network, as SDKs keep one.
class HouseAdNetwork : public EngineSystem {
  public:
    explicit HouseAdNetwork(HouseAdSettings settings);

    // The network of the running world, or null.
    static HouseAdNetwork* Current();

    std::shared_ptr<HouseAd> CreateInterstitial(std::string adUnitId);
    const std::shared_ptr<HouseAd>& rewardBasedVideo() const { return video; }

    HouseAdSettings settings;
    // The screen showing now, or null.
    GameObject* screen() const { return shown.Get(); }

    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

  private:
    friend class HouseAd;
    struct PendingLoad {
        std::weak_ptr<HouseAd> ad;
        double remaining;
    };

    void Load(HouseAd& ad);
    void Present(HouseAd& ad);

    std::shared_ptr<HouseAd> video;
    Ref<GameObject> shown;
    std::vector<PendingLoad> loads;
    std::minstd_rand fill{1};
};

}  // namespace vantrek
