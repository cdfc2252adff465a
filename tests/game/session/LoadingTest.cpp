/*
 * Checks the timing of the loading screen and the small components around it: the hand-over to the
 * next scene, the reuse of terrain pools, the dotted label, the pool's visibility and the trimming
 * of the debug overlay. Tests build the objects by hand, start them with CallStart where they need
 * it, and step the clock with RunUntil to moments just before or after an expected event.
 * Modules::poolTerrains is the shared reference through which the loader and the main page reach
 * the pool.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/CheckActiveMain.h"
#include "game/session/DebugController.h"
#include "game/session/LoadController.h"
#include "game/session/Modules.h"
#include "game/session/TextLoading.h"
#include "game/track/CreatePoolTerrains.h"
#include "tests/support/GameStateFixture.h"
#include "tests/support/LoggedErrors.h"

namespace vantrek {
namespace {

class LoadingTest : public test::GameStateFixture {
  protected:
    LoadingTest() { Launch(); }

    // Takes a point on the game clock, not a duration. The tolerance prevents an extra frame when
    // the summed hundredths end just below the target.
    void RunUntil(double time) {
        while (Time::time() < time - 1e-6)
            world.Frame(1.0 / 100);
    }
};

TEST_F(LoadingTest, APoolAlreadyCompleteMovesOnAfterTheTwoWaitsAndTheFirstCheck) {
    GameObject* pool = world.CreateObject("PoolTerrains");
    auto* terrains = pool->AddComponent<CreatePoolTerrains>();
    terrains->totalObject = terrains->runTime = 4;  // already built
    GameObject* bar = world.CreateObject("Bar");
    auto* fill = bar->AddComponent<Image>();
    auto* loader = world.CreateObject("Loader")->AddComponent<LoadController>();
    loader->nameSceneLoad = "Nowhere";
    loader->poolTerrains = pool;
    loader->imgProgress = fill;
    // Red to green, so a green part of 1 shows that the colour has reached its end.
    loader->colorStart = {1, 0, 0, 1};
    loader->colorEnd = {0, 1, 0, 1};
    terrains->CallStart();  // what CallRun does; the pool then has its list to make (none here)
    // Set again after CallStart, so that the counts are equal when the loader checks them.
    terrains->totalObject = terrains->runTime = 4;
    loader->CallStart();
    EXPECT_EQ(Modules::poolTerrains.Get(), pool);

    // The waits add up to 2.22 s, so the test looks at 2.17 s, with the scene change still
    // pending, and again at 2.27 s, when it has run.
    RunUntil(1.0 + 0.02 + 1.2 - 0.05);
    EXPECT_TRUE(loader->IsInvoking("NextScene"));
    EXPECT_EQ(fill->fillAmount, 1);
    EXPECT_EQ(fill->color.g, 1);
    // Has to be in place before NextScene runs, because the scene does not exist and loading it
    // logs this error.
    test::ExpectLoggedError expected("scene Nowhere not loaded");
    RunUntil(1.0 + 0.02 + 1.2 + 0.05);
    EXPECT_FALSE(loader->IsInvoking());
}

TEST_F(LoadingTest, AnEmptyPoolDoesNotHoldTheLoadingScreenForEver) {
    GameObject* pool = world.CreateObject("PoolTerrains");
    pool->AddComponent<CreatePoolTerrains>();
    auto* loader = world.CreateObject("Loader")->AddComponent<LoadController>();
    loader->nameSceneLoad = "Nowhere";
    loader->poolTerrains = pool;
    loader->CallStart();
    // Later than the first check at about 1.02 s and well before the change at about 2.22 s, so
    // NextScene must be waiting if the empty pool counted as complete.
    RunUntil(1.1);
    EXPECT_TRUE(loader->IsInvoking("NextScene"));
}

TEST_F(LoadingTest, ALoadingScreenShownAgainKeepsThePoolsAlreadyBuilt) {
    GameObject* first = world.CreateObject("PoolTerrains");
    first->AddComponent<CreatePoolTerrains>();
    Modules::poolTerrains = first;
    // A Ref turns false once its object is destroyed, which the last check relies on; a plain
    // pointer would dangle.
    Ref<GameObject> second(world.CreateObject("PoolTerrains"));
    second->AddComponent<CreatePoolTerrains>();
    auto* loader = world.CreateObject("Loader")->AddComponent<LoadController>();
    loader->poolTerrains = second;
    loader->CallStart();
    // Gives the world a frame to carry out the destruction.
    world.Frame(1.0 / 60);
    EXPECT_EQ(Modules::poolTerrains.Get(), first);
    EXPECT_EQ(loader->poolTerrains.Get(), first);
    EXPECT_FALSE(second) << "the second pool is gone";
}

TEST_F(LoadingTest, TheLabelCountsDotsOncePerSecondAndRestartsFromNone) {
    GameObject* object = world.CreateObject("Label");
    auto* label = object->AddComponent<Text>();
    auto* dots = object->AddComponent<TextLoading>();
    dots->textLoading = label;
    dots->CallStart();
    const char* shown[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    for (int i = 0; i < 5; ++i) {
        // The label changes at 0.25 s, 1.25 s and so on; reading it 0.1 s later keeps clear of the
        // change itself.
        RunUntil(0.25 + i + 0.1);
        EXPECT_EQ(label->text, shown[i]) << i;
    }
    dots->CallStart();
    EXPECT_EQ(dots->numDots, 0);
    // The label already showed one dot, so without the restart it would now show two.
    RunUntil(Time::time() + 0.3);
    EXPECT_EQ(label->text, "Loading.");
}

TEST_F(LoadingTest, ThePoolIsShownExactlyWhileTheMainPageIs) {
    GameObject* pool = world.CreateObject("PoolTerrains");
    Modules::poolTerrains = pool;
    GameObject* main = world.CreateObject("ContainMainGame");
    main->AddComponent<CheckActiveMain>();
    main->SetActive(false);
    // Checked without running a frame: the pool follows as soon as the page is switched.
    EXPECT_FALSE(pool->activeSelf());
    main->SetActive(true);
    EXPECT_TRUE(pool->activeSelf());
}

TEST_F(LoadingTest, TheDebugOverlayKeepsItsLastThirtyLines) {
    GameObject* object = world.CreateObject("Debug");
    auto* label = object->AddComponent<Text>();
    auto* overlay = object->AddComponent<DebugController>();
    overlay->textDebug = label;
    for (int i = 1; i <= 40; ++i)
        label->text += (i > 1 ? "\n" : "") + std::to_string(i);
    overlay->TrimLines();
    // Of 40 lines the last 30 stay, so the text begins with 11.
    EXPECT_EQ(label->text.substr(0, 3), "11\n");
    EXPECT_EQ(label->text.substr(label->text.size() - 3), "\n40");
    // A text already at the limit must not lose more lines.
    overlay->TrimLines();
    EXPECT_EQ(label->text.substr(0, 3), "11\n");
}

}  // namespace
}  // namespace vantrek
