/*
 * Checks how a segment is put back to its designed state before it is used again. GetStart gathers
 * the displayed and substitute objects and notes where the displayed ones stand; Restart then
 * hides substitutes and restores displays from those lists. Restart(true) spreads the work over
 * world frames, while Restart(false) finishes within the call. Objects must therefore be added
 * before GetStart, and changes that a restore should undo come after it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/session/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/TerrainInformation.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {
namespace {

class SegmentRestoreTest : public GameStateFixture {
  protected:
    // Both containers are linked to the component here but stay empty, so each test decides what
    // GetStart finds in them.
    SegmentRestoreTest() {
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
        segment = world.CreateObject("Segment");
        info = segment->AddComponent<TerrainInformation>();
        info->containDisplays = world.CreateObject("Displays", segment);
        info->containInsteads = world.CreateObject("Insteads", segment);
    }

    void AddDisplays(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* o = world.CreateObject("Display", info->containDisplays.Get());
            // Each display gets its own z, 40, 41 and so on, so putting one back in another's
            // place would be noticed.
            o->transform.localPosition = Vector3{0, 0, 40.0f + static_cast<float>(i)};
            o->AddComponent<BarrierController>();
        }
    }

    void AddInsteads(int count) {
        for (int i = 0; i < count; ++i)
            world.CreateObject("Instead", info->containInsteads.Get());
    }

    // The comparison yields 0 or 1, so n grows by one for each object whose flag equals the one
    // asked for.
    int Count(const std::vector<Ref<GameObject>>& objects, bool active) const {
        int n = 0;
        for (const auto& o : objects)
            n += o->activeSelf() == active;
        return n;
    }

    GameObject* segment = nullptr;
    TerrainInformation* info = nullptr;
};

// The whole restore takes 57 steps: 25 to hide, one to change phase, 30 to show and one to finish.
// At ten a frame that fills five frames and seven steps of a sixth.
TEST_F(SegmentRestoreTest, ARestoreSpreadOverFramesHidesSubstitutesFirstTenStepsAFrame) {
    AddInsteads(25);
    AddDisplays(30);
    info->GetStart();
    // Both lists are put in the opposite of their restored state, so what the counts show is the
    // work of the restore alone.
    for (const auto& o : info->listInsteads)
        o->SetActive(true);
    for (const auto& o : info->listDisplays)
        o->SetActive(false);
    info->Restart(true);
    struct Expect {
        int hidden;
        int shown;
    };
    // Frame 3 hides the last five, spends a step on the change of phase and restores four; frame 6
    // restores the last six and ends with its seventh step.
    const Expect perFrame[] = {{10, 0}, {20, 0}, {25, 4}, {25, 14}, {25, 24}, {25, 30}};
    for (const Expect& e : perFrame) {
        world.Frame(1.0 / 60.0);
        EXPECT_EQ(Count(info->listInsteads, false), e.hidden);
        EXPECT_EQ(Count(info->listDisplays, true), e.shown);
    }
    // The flag drops once the last step is done; while it is set, the restore is still going on.
    EXPECT_FALSE(info->startReset);
}

TEST_F(SegmentRestoreTest, ARestorePutsMovedObjectsBackWhereTheyWereDesigned) {
    AddDisplays(2);
    info->GetStart();
    // Moved after GetStart, so the noted place is still the designed one. Display 1 must return to
    // z 41, and its controller must be set to start again.
    info->listDisplays[1]->transform.localPosition = Vector3{3, 3, -70};
    info->Restart(false);
    EXPECT_EQ(info->listDisplays[1]->transform.localPosition, (Vector3{0, 0, 41}));
    EXPECT_TRUE(info->listDisplays[1]->GetComponent<BarrierController>()->startNow);
}

TEST_F(SegmentRestoreTest, TheTwoSidedDecorationShowsUnlessEffectsAreReducedToTheMost) {
    GameObject* decoration = world.CreateObject("TwoSide", segment);
    info->objectTwoSide = decoration;
    // The same segment is restored three times, so the setting is read at each restore: levels 0
    // and 1 show the decoration, level 2 hides it.
    for (int reduced : {0, 1, 2}) {
        Modules::reducedEffect = reduced;
        info->Restart(false);
        EXPECT_EQ(decoration->activeSelf(), reduced != 2) << reduced;
    }
}

// Containers are opened up and do not appear themselves: coins come from inside their rows and
// Inside comes from its group, while Single, which has no children, is listed as it is. Coins come
// first, then the listed objects in order.
TEST_F(SegmentRestoreTest, CoinRowsAndListedObjectsJoinTheDisplayedObjects) {
    GameObject* coins = world.CreateObject("Coins", segment);
    GameObject* row = world.CreateObject("Row", coins);
    world.CreateObject("CoinA", row);
    world.CreateObject("CoinB", row);
    GameObject* group = world.CreateObject("Group", segment);
    world.CreateObject("Inside", group);
    GameObject* single = world.CreateObject("Single", segment);
    single->AddComponent<BarrierController>();
    info->coinDisplays = coins;
    info->listObjectChilds = {Ref<GameObject>(group), Ref<GameObject>(single)};
    info->GetStart();
    std::vector<std::string> names;
    for (const auto& o : info->listDisplays)
        names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"CoinA", "CoinB", "Inside", "Single"}));
    // One noted place for each displayed object, since a restore pairs the two lists by index.
    EXPECT_EQ(info->listOriginPointDisplays.size(), 4u);
}

}  // namespace
}  // namespace vantrek::test
