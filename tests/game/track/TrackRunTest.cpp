/*
 * Rides the real content for ten minutes of world time and checks that the world ends with as many
 * objects as it had when the pool was full. The fixture loads the scene, Seconds drives the
 * frames, and ObjectsInWorld counts the whole object tree before and after. The theme and bonus
 * changes in between go straight to the TerrainController.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "game/session/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {
namespace {

size_t CountObjects(const GameObject& object) {
    size_t count = 1;
    for (GameObject* child : object.children())
        count += CountObjects(*child);
    return count;
}

// The ride through every theme and a bonus road, on the real content.
class TrackRunTest : public GameStateFixture {
  protected:
    TrackRunTest() : library(VANTREK_CONTENT_DIR) {
        world.SetContent(&library);
        world.LoadSceneNow("TrackRide");
    }

    size_t ObjectsInWorld() const {
        size_t count = 0;
        for (const auto& root : world.roots())
            count += CountObjects(*root);
        return count;
    }

    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number loses none: 190 s at 1/20 s gives 3800 frames.
    void Seconds(double seconds, double frame = 1.0 / 60.0) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i)
            world.Frame(frame);
    }

    ContentLibrary library;
};

TEST_F(TrackRunTest, NothingOfTheTrackIsMadeOrDestroyedOnceThePoolIsBuilt) {
    Seconds(2);
    auto* pool = world.Find("/PoolTerrains")->GetComponent<CreatePoolTerrains>();
    // A pool still filling would make the count below grow by itself, so the test stops here.
    ASSERT_EQ(pool->runTime, pool->totalObject);
    TerrainController* track = TerrainController::Current();
    ASSERT_TRUE(track);
    // The test leads the ride from here: ten minutes at the top speed, through every theme and a
    // bonus road.
    world.Find("/Ride")->SetActive(false);
    size_t objects = ObjectsInWorld();
    Modules::speedGame = Modules::maxSpeedGame;
    // Three scenes of 190 s and two stretches of 15 s add up to 600 s.
    for (int scene : {0, 1, 2}) {
        track->SetNewScene(scene);
        Seconds(190, 1.0 / 20.0);
    }
    Modules::useBonus = true;
    track->SetBonusScene();
    Seconds(15, 1.0 / 20.0);
    Modules::useBonus = false;
    track->SetNewScene(-1);
    Seconds(15, 1.0 / 20.0);
    EXPECT_EQ(ObjectsInWorld(), objects);
    EXPECT_EQ(track->listShowTerrain.size(), static_cast<size_t>(track->maxShowTerrainFront));
    EXPECT_GT(Modules::scorePlayer, 1000);
}

}  // namespace
}  // namespace vantrek::test
