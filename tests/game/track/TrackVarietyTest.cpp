#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/session/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {
namespace {

constexpr uint32_t kSeeds = 16;

// The game's own pool and track camera, loaded from the real content, standing under the menu: a
// restart after a crash lays the track there from the saved position.
class TrackVarietyTest : public GameStateFixture {
  protected:
    TrackVarietyTest() : library(VANTREK_CONTENT_DIR) {
        world.SetContent(&library);
        Modules::statusGame = StatusGame::menu;
        Modules::gameGuide = "NO";
        GameObject* poolObject = world.Instantiate(*library.Template(world, "PoolTerrains"));
        pool = poolObject->GetComponent<CreatePoolTerrains>();
        Modules::poolTerrains = poolObject;
        pool->CallStart();
        while (pool->runTime < pool->totalObject)
            world.Frame(Time::fixedDeltaTime());
        track = world.Instantiate(*library.Template(world, "TrackCamera"))->GetComponent<TerrainController>();
    }

    // Lays the track from a saved position with the dice of `seed`, as the menu reset does, and
    // gives the spread-out restores their frames.
    void LayFrom(uint32_t seed, int scene, int slot, const std::string& codes) {
        Random::InitState(seed);
        Modules::indexTypeTerrain = scene;
        Modules::indexRunTerrain = slot;
        Modules::pointRunTerrain = 20;
        Modules::listCodeTerrain = codes;
        track->ResetTerrain();
        for (int i = 0; i < 30; ++i)
            world.Frame(1.0 / 60.0);
    }

    // What the segment lays on this pass: its code and every obstacle and pickup that stands.
    static std::string Layout(const GameObject& segment) {
        auto* info = segment.GetComponent<TerrainInformation>();
        std::string layout = info->codeTerrain;
        for (const auto* objects : {&info->listDisplays, &info->listInsteads})
            for (const Ref<GameObject>& o : *objects)
                if (o->activeSelf()) layout += " " + o->parent()->name + "/" + o->name;
        return layout;
    }

    ContentLibrary library;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* track = nullptr;
};

TEST_F(TrackVarietyTest, EveryAlternateOfASlotHasACopyInThePoolItCanTake) {
    // A slot takes an alternate from the pool's other slots, but never from those on the track or
    // about to be shown: the ones fewer than maxShowTerrainFront slots away, either way round.
    for (int scene : track->listIndexScenesNormal) {
        const auto& slots = pool->listUseTerrain[static_cast<size_t>(scene)].listTerrain;
        int count = static_cast<int>(slots.size());
        for (int slot = 0; slot < count; ++slot) {
            for (const std::string& code :
                 CreatePoolTerrains::InfoOf(slots[static_cast<size_t>(slot)])->listTerrainRan) {
                bool found = false;
                for (int i = 0; i < count && !found; ++i) {
                    int apart = std::min((i - slot + count) % count, (slot - i + count) % count);
                    found = apart >= track->maxShowTerrainFront &&
                            CreatePoolTerrains::InfoOf(slots[static_cast<size_t>(i)])->codeTerrain == code;
                }
                EXPECT_TRUE(found) << "scene " << scene << ", slot " << slot << ": no copy of " << code
                                   << " it can take";
            }
        }
    }
}

// The fifth slot of each theme, the first hard one, on a fresh sitting's first track.
struct FreshCase {
    int scene;
    const char* usual;
};

TEST_F(TrackVarietyTest, FreshRunsMeetDifferentSegmentsAndLayoutsAtTheSameSlot) {
    for (const FreshCase& c : {FreshCase{0, "A04"}, FreshCase{1, "B04"}, FreshCase{2, "C04"}}) {
        std::map<std::string, int> codes;
        std::set<std::string> layouts;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            LayFrom(seed, c.scene, 0, "");
            ASSERT_EQ(track->listShowTerrain.size(), 5u);
            const GameObject& fifth = *track->listShowTerrain[4];
            ++codes[fifth.GetComponent<TerrainInformation>()->codeTerrain];
            layouts.insert(Layout(fifth));
        }
        EXPECT_GE(codes.size(), 2u) << c.usual << " takes its slot on every seed";
        EXPECT_GE(codes[c.usual], static_cast<int>(kSeeds / 2))
            << c.usual << " is rarely laid in its own slot";
        EXPECT_GE(layouts.size(), kSeeds / 2) << "scene " << c.scene << ": the fifth slot lays "
                                              << layouts.size() << " layouts over " << kSeeds << " seeds";
    }
}

TEST_F(TrackVarietyTest, ARestartReplaysTheSavedSegmentsButNotTheirLayout) {
    // A crash in the city's gantries: the saved position starts two slots before them.
    std::set<std::string> layouts;
    std::set<int> gantries;
    int conesInstead = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        LayFrom(seed, 0, 2, "A01;A03;A04;A02;A05");
        ASSERT_EQ(track->listShowTerrain.size(), 5u);
        const GameObject& segment = *track->listShowTerrain[2];
        auto* info = segment.GetComponent<TerrainInformation>();
        ASSERT_EQ(info->codeTerrain, "A04") << "seed " << seed;
        layouts.insert(Layout(segment));
        int standing = 0;
        for (const Ref<GameObject>& o : info->listDisplays)
            standing += o->activeSelf() && o->name[0] == 'r';
        gantries.insert(standing);
        for (const Ref<GameObject>& o : info->listInsteads)
            conesInstead += o->activeSelf() && o->GetComponent<BarrierController>() != nullptr;
    }
    EXPECT_GE(layouts.size(), kSeeds / 2);
    EXPECT_GE(gantries.size(), 3u) << "the number of gantries standing hardly changes";
    EXPECT_GT(conesInstead, 0) << "no gantry ever leaves cones in its place";
}

}  // namespace
}  // namespace vantrek::test
