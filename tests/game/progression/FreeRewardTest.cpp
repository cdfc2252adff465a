/*
 * Checks the wait, the payment and the failure path of the free reward boxes. A box reads the time
 * of the last claim from Modules and compares it with the device clock, while the ad controller
 * plays videos from a house network. Tests show the box, pass time, click and then read the stocks
 * in Modules. Those stocks are static and shared, so most checks compare against a value read
 * beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/services/HouseAds.h"
#include "game/ads/ADSController.h"
#include "game/progression/CooldownKey.h"
#include "game/progression/CooldownSkis.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;

// The menu's free-key box with its bar and labels, the ad controller on a house network whose loads are
// answered after 0.5 s and whose videos run 5 s; the clock stands at the fixture's moment, and the last
// key claim was made exactly then.
class FreeRewardTest : public test::GameStateFixture {
  protected:
    FreeRewardTest() {
        auto own = std::make_unique<HouseAdNetwork>(
            HouseAdSettings{.fillRate = 1, .loadSeconds = 0.5, .videoSeconds = 5});
        // The raw pointer is taken before the world becomes the owner, so tests can still change
        // the settings and look at the screen.
        network = own.get();
        world.AddSystem(std::move(own));
        world.CreateObject("ADSController")->AddComponent<ADSController>();
        keys = Box<CooldownKey>("KeyBox");
        Modules::SaveNewDateTime("GetKey");
        Modules::SaveNewDateTime("GetSkis");
    }

    // The box object serves as its own message box, and the bar and labels are its children.
    template <class T>
    T* Box(const std::string& name) {
        GameObject* object = world.CreateObject(name);
        auto* box = object->AddComponent<T>();
        box->runProgress = world.CreateObject("Bar", object)->AddComponent<Image>();
        box->textStatus = world.CreateObject("Status", object)->AddComponent<Text>();
        box->textNumMenu = world.CreateObject("Counter", object)->AddComponent<Text>();
        box->messageBox = object;
        return box;
    }

    // Lets the game run that many seconds in frames of 0.1 s, the device clock moving a second at a time.
    void Pass(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            // The clock jumps before the ten frames of its second, so the last frames of Pass(6)
            // already see six full seconds gone.
            device->clock().Advance(1s);
            for (int frame = 0; frame < 10; ++frame)
                world.Frame(0.1);
        }
    }

    HouseAdNetwork* network = nullptr;
    CooldownKey* keys = nullptr;
};

TEST_F(FreeRewardTest, TheBarFillsOverTheCooldownAndOnlyThenTheButtonWorks) {
    keys->ShowMessageBox();
    Pass(6);
    // Six of the 15 seconds have passed: 6 / 15 = 0.4.
    EXPECT_FLOAT_EQ(keys->runProgress->fillAmount, 0.4f);
    EXPECT_EQ(keys->textStatus->text, "Please wait!");
    EXPECT_FALSE(keys->allowClick);
    keys->ButtonViewAdsClick();
    EXPECT_EQ(network->screen(), nullptr);

    Pass(9);
    EXPECT_FLOAT_EQ(keys->runProgress->fillAmount, 1);
    EXPECT_EQ(keys->textStatus->text, "Click view");
    EXPECT_TRUE(keys->allowClick);
}

TEST_F(FreeRewardTest, AWatchedVideoPaysOneKeyOnceAndTheCounterShowsIt) {
    const int before = Modules::totalKey;
    keys->ShowMessageBox();
    Pass(15);
    keys->ButtonViewAdsClick();
    EXPECT_EQ(Modules::itemBonusViewAds, "Key");
    // Six seconds outlast the 5 s video, so the reward has arrived by the end.
    Pass(6);
    EXPECT_EQ(Modules::totalKey, before + 1);
    EXPECT_EQ(keys->textNumMenu->text, std::to_string(before + 1));
    Pass(10);
    EXPECT_EQ(Modules::totalKey, before + 1);
}

TEST_F(FreeRewardTest, AFailedVideoPaysNothingAndTheClaimIsRenewed) {
    // With a fill rate of 0 no load brings a video, so the click has nothing to show.
    network->settings.fillRate = 0;
    const int before = Modules::totalKey;
    keys->ShowMessageBox();
    Pass(20);
    keys->ButtonViewAdsClick();
    // The claim is renewed at the click itself, before any video result, so a failed attempt also
    // starts a new wait.
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), device->clock().Now());
    EXPECT_FALSE(keys->allowClick);
    Pass(2);
    EXPECT_EQ(Modules::totalKey, before);
    EXPECT_EQ(network->screen(), nullptr);
    EXPECT_FLOAT_EQ(keys->runProgress->fillAmount, 2.0f / 15);
}

TEST_F(FreeRewardTest, AClaimInTheFutureCountsAsOneMadeNowSoSettingTheClockBackNeverShortensTheWait) {
    // The stored claim now lies 3600 s ahead of the clock. Showing the box moves it to the
    // present, and the wait is then the usual 15 s: still closed after 14, open after one more.
    device->clock().Advance(-3600s);
    keys->ShowMessageBox();
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), device->clock().Now());
    EXPECT_FLOAT_EQ(keys->runProgress->fillAmount, 0);
    EXPECT_FALSE(keys->allowClick);
    Pass(14);
    EXPECT_FALSE(keys->allowClick);
    Pass(1);
    EXPECT_TRUE(keys->allowClick);
}

TEST_F(FreeRewardTest, AFreeHoverboardRewardAddsOneOrTwoBoardsWithinTheLimit) {
    auto* boards = Box<CooldownSkis>("SkisBox");
    std::set<int> added;
    for (int i = 0; i < 50; ++i) {
        const int before = Modules::totalSkis;
        Modules::itemBonusViewAds = "Skis";
        boards->CallReward(true);
        added.insert(Modules::totalSkis - before);
    }
    // The set drops repeats, so equality means that both amounts came up and no other did. A stock
    // that reached its limit inside the loop would add a smaller difference and break this.
    EXPECT_EQ(added, (std::set<int>{1, 2}));
    Modules::totalSkis = Modules::maxHoverboard;
    boards->CallReward(true);
    EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
    // One reading covers both calls: neither a failed reward nor a bonus of another name may touch
    // the keys.
    const int keysBefore = Modules::totalKey;
    boards->CallReward(false);
    Modules::itemBonusViewAds = "DoubleCoins";
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalKey, keysBefore);
}

}  // namespace
}  // namespace vantrek
