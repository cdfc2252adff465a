/*
 * Plays the ad controller against a simulated network, with world frames as the clock. A request
 * starts a load, the network answers half a second later, and a video then runs for five seconds.
 * The outcome is read from three places: the values the callback recorded, the controller's states
 * and whether the network has a screen up. For rewarded videos, false reports that the load has
 * ended, whether well or badly, and true reports the reward.
 */
#include "game/ads/ADSController.h"

#include <gtest/gtest.h>

#include "engine/services/HouseAdScreen.h"
#include "engine/ui/Button.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// A game with the house-ad network (loads answered after 0.5 s, videos of 5 s) and the controller;
// each requester records what its callback hears.
class ADSControllerTest : public test::GameStateFixture {
  protected:
    ADSControllerTest() {
        auto own = std::make_unique<HouseAdNetwork>(
            HouseAdSettings{.fillRate = 1, .loadSeconds = 0.5, .videoSeconds = 5});
        // The world takes ownership on the next line, so the raw pointer is kept first for reading
        // the screen and changing the fill rate.
        network = own.get();
        world.AddSystem(std::move(own));
        ads = world.CreateObject("ADSController")->AddComponent<ADSController>();
    }

    // The callback keeps a reference to the vector, so the vector must live as long as a call may
    // still come.
    ADSController::Callback Recorder(std::vector<bool>& heard) {
        return [&heard](bool rewarded) { heard.push_back(rewarded); };
    }

    void Pass(double seconds) {
        // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1, so without
        // it Pass(1) would run an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            world.Frame(0.1);
    }

    // A failed assertion here leaves only this helper, not the test that called it. The frame at
    // the end lets the closing take effect before the test looks at the screen.
    void PressClose() {
        ASSERT_NE(network->screen(), nullptr);
        GameObject* close = Modules::GetChildGameObject(network->screen(), "Close");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Button>()->onClick.Invoke();
        world.Frame(0.1);
    }

    HouseAdNetwork* network = nullptr;
    ADSController* ads = nullptr;
};

TEST_F(ADSControllerTest, AVideoWatchedToTheEndPaysExactlyOnceAndLoadingIsHeardAfterTheRequest) {
    std::vector<bool> heard;
    ads->RequestRewardBasedVideo(true, Recorder(heard));
    EXPECT_TRUE(heard.empty());
    Pass(0.5);
    EXPECT_EQ(heard, std::vector<bool>{false});
    ASSERT_NE(network->screen(), nullptr);
    // Showing the video uses it up, so the state is back to None while it still plays.
    EXPECT_EQ(ads->rewardState, AdsState::None);

    // The video is 4.8 s in here, short of its five seconds; the next 0.3 s takes it past the end.
    Pass(4.8);
    EXPECT_EQ(heard, std::vector<bool>{false});
    Pass(0.3);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    Pass(3);
    PressClose();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(network->screen(), nullptr);
}

TEST_F(ADSControllerTest, ClosingAVideoEarlyPaysNothing) {
    std::vector<bool> heard;
    ads->RequestRewardBasedVideo(true, Recorder(heard));
    Pass(2.5);
    PressClose();
    // Long enough for the rest of the video to have run, so a reward paid late would be recorded
    // too.
    Pass(10);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(network->screen(), nullptr);
}

TEST_F(ADSControllerTest, AFailedLoadIsHeardAsFalseShowsNothingAndTheNextRequestLoadsAgain) {
    network->settings.fillRate = 0;
    std::vector<bool> heard;
    ads->RequestRewardBasedVideo(true, Recorder(heard));
    Pass(1);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(ads->rewardState, AdsState::Error);
    EXPECT_EQ(network->screen(), nullptr);

    network->settings.fillRate = 1;
    ads->RequestRewardBasedVideo(true, Recorder(heard));
    // Half a second of loading and five of video fit into these six seconds.
    Pass(6);
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));
}

TEST_F(ADSControllerTest, OfTwoQuickRequestsOnlyTheSecondRequesterHearsTheOutcome) {
    std::vector<bool> first, second;
    ads->RequestRewardBasedVideo(true, Recorder(first));
    ads->RequestRewardBasedVideo(true, Recorder(second));
    Pass(6);
    // The second request takes over the load already under way, and the first callback is dropped
    // without a call.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<bool>{false, true}));
}

TEST_F(ADSControllerTest, AVideoAlreadyLoadedIsShownAtOnceAndItsRequesterHearsOnlyTheReward) {
    std::vector<bool> preload, watcher;
    ads->RequestRewardBasedVideo(false, Recorder(preload));
    Pass(1);
    EXPECT_EQ(preload, std::vector<bool>{false});
    EXPECT_EQ(ads->rewardState, AdsState::Loaded);
    EXPECT_EQ(network->screen(), nullptr);

    ads->RequestRewardBasedVideo(true, Recorder(watcher));
    // No frame has run since the request, so the screen must come up inside the call itself.
    EXPECT_NE(network->screen(), nullptr);
    Pass(5.1);
    EXPECT_EQ(watcher, std::vector<bool>{true});
    EXPECT_EQ(preload, std::vector<bool>{false});
}

TEST_F(ADSControllerTest, AnInterstitialPreloadsShowsWhenAskedAndMustLoadAgain) {
    ads->RequestInterstitial(false);
    EXPECT_EQ(ads->interstitialState, AdsState::Loading);
    Pass(0.5);
    EXPECT_EQ(ads->interstitialState, AdsState::Loaded);
    EXPECT_EQ(network->screen(), nullptr);

    ads->ShowInterstitial();
    EXPECT_EQ(ads->interstitialState, AdsState::None);
    PressClose();
    EXPECT_EQ(network->screen(), nullptr);
    // The one loaded ad has been shown, so a second call without a new load brings up nothing.
    ads->ShowInterstitial();
    EXPECT_EQ(network->screen(), nullptr);
}

TEST_F(ADSControllerTest, AnInterstitialAskedToShowWhileLoadingShowsOnceLoadedAndAFailureIsAnError) {
    ads->RequestInterstitial(false);
    // The load is already running; this request only makes it show its ad when it arrives.
    ads->RequestInterstitial(true);
    Pass(0.5);
    EXPECT_NE(network->screen(), nullptr);
    PressClose();

    network->settings.fillRate = 0;
    ads->RequestInterstitial(true);
    Pass(0.5);
    EXPECT_EQ(ads->interstitialState, AdsState::Error);
    EXPECT_EQ(network->screen(), nullptr);
    // An earlier error does not block the controller: a new request goes straight back to loading.
    ads->RequestInterstitial(false);
    EXPECT_EQ(ads->interstitialState, AdsState::Loading);
}

}  // namespace
}  // namespace vantrek
