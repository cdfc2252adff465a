#include "game/ads/InterstitialPacing.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/HouseAds.h"
#include "engine/ui/Button.h"
#include "game/ads/ADSController.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// A session of runs of one length, each ending in a game over that asks for an interstitial, with the
// house network answering loads at once; which run ends show one.
class InterstitialPacingTest : public test::GameStateFixture {
  protected:
    InterstitialPacingTest() {
        auto own = std::make_unique<HouseAdNetwork>(HouseAdSettings{.fillRate = 1, .loadSeconds = 0});
        network = own.get();
        world.AddSystem(std::move(own));
        ads = world.CreateObject("ADSController")->AddComponent<ADSController>();
    }

    // Plays `runs` runs of `seconds` of play each; returns one letter per run end: 'A' for an ad shown.
    std::string Session(int runs, float seconds, bool continueEveryRun = false) {
        std::string shown;
        for (int run = 0; run < runs; ++run) {
            ads->RequestInterstitial(false);  // as the menu does
            world.Frame(0.1);
            Modules::timeSaveMe = continueEveryRun ? 1 : 0;
            Modules::secondsPlayedSinceInterstitial += seconds;
            Modules::CheckShowAds();
            shown += network->screen() ? 'A' : '.';
            if (GameObject* screen = network->screen())
                Modules::GetChildGameObject(screen, "Close")->GetComponent<Button>()->onClick.Invoke();
            world.Frame(0.1);
        }
        return shown;
    }

    HouseAdNetwork* network = nullptr;
    ADSController* ads = nullptr;
};

TEST_F(InterstitialPacingTest, AtMostOneInThreeMinutesOfPlayAndNeverAtTheEndOfAContinuedRun) {
    struct Case {
        const char* name;
        float secondsPerRun;
        bool continued;
        const char* shown;
    };
    const Case cases[] = {
        {"short runs wait for three minutes of play", 50, false, "...A...A...A...A"},
        {"a minute and a half: every second run", 90, false, ".A.A.A.A.A.A.A.A"},
        {"long runs: still every second one", 240, false, ".A.A.A.A.A.A.A.A"},
        {"a run that was continued shows none", 240, true, "................"},
        {"ten-second runs: one in eighteen", 10, false, ".................A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::runTimeShowInterstitial = 0;
        Modules::secondsPlayedSinceInterstitial = 0;
        EXPECT_EQ(Session(static_cast<int>(std::string(c.shown).size()), c.secondsPerRun, c.continued),
                  c.shown);
    }
}

TEST(InterstitialPacingRule, ADialogOnScreenIsNeverCovered) {
    EXPECT_TRUE(InterstitialPacing::Allows(180, false, false));
    EXPECT_FALSE(InterstitialPacing::Allows(179.9f, false, false));
    EXPECT_FALSE(InterstitialPacing::Allows(1000, false, true));
    EXPECT_FALSE(InterstitialPacing::Allows(1000, true, false));
}

}  // namespace
}  // namespace vantrek
