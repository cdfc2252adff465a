#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "game/demo/Autopilot.h"
#include "tests/game/hero/HeroFixture.h"

namespace vantrek::test {
namespace {

// What the autopilot does about one obstacle just ahead in the middle lane (no track here, so it
// acts within 2.3 units), with the other lanes clear or blocked.
struct PilotCase {
    const char* name;
    Vector3 centre;
    Vector3 size;
    bool blockLeft;
    int move;  // 0 none, 1 left, 2 right, 3 up, 4 down
};

class AutopilotEyes : public HeroFixture, public testing::WithParamInterface<PilotCase> {};

TEST_P(AutopilotEyes, AnswersWhatStandsAhead) {
    const PilotCase& c = GetParam();
    Box(c.centre, c.size);
    if (c.blockLeft) Box({-5, 2, 0}, {4.4f, 4, 40});
    auto* pilot = world.CreateObject("Pilot")->AddComponent<Autopilot>();
    EXPECT_EQ(pilot->ChooseMove(), c.move);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutopilotEyes,
    testing::Values(PilotCase{"NothingAhead", {0, 1, 40}, {4, 2, 1}, false, 0},
                    PilotCase{"KneeHighBoardIsJumped", {0, 0.6f, 2}, {4.4f, 1.2f, 0.5f}, false, 3},
                    PilotCase{"HeadHighBarIsRolledUnder", {0, 2, 2}, {4.4f, 0.6f, 0.5f}, false, 4},
                    PilotCase{"AWallIsLeftForTheClearerLane", {0, 2, 3}, {4.4f, 4, 20}, false, 1},
                    PilotCase{"ATrainAlongsideKeepsItOutOfThatLane", {0, 2, 3}, {4.4f, 4, 20}, true, 2}),
    [](const testing::TestParamInfo<PilotCase>& param) { return std::string(param.param.name); });

// A sign gantry (its sign from 1.6 to 3.4 over the road) just ahead while a jump carries the
// character's eyes level with the sign or over it: it swipes down, to land rolling under it.
class AutopilotInTheAir : public HeroFixture, public testing::WithParamInterface<float> {};

TEST_P(AutopilotInTheAir, DropsToRollUnderAGantryAhead) {
    hero->MoveUp(true);
    for (int frame = 0; frame < 120 && Position().y < GetParam(); ++frame)
        Frames(1);
    ASSERT_GE(Position().y, GetParam());
    ASSERT_FALSE(hero->doneJumpHero);
    Box({0, 2.5f, 2}, {4.4f, 1.8f, 0.5f});
    auto* pilot = world.CreateObject("Pilot")->AddComponent<Autopilot>();
    EXPECT_EQ(pilot->ChooseMove(), 4);
}

INSTANTIATE_TEST_SUITE_P(Heights, AutopilotInTheAir, testing::Values(0.5f, 1.5f, 2.5f));

// The road of the middle lane broken by a gap five units long starting `gapAt` ahead; the other
// lanes run on.
struct GapCase {
    const char* name;
    float gapAt;
    int move;
};

class AutopilotGap : public HeroFixture, public testing::WithParamInterface<GapCase> {};

TEST_P(AutopilotGap, JumpsAGapInTheGroundOnlyWhenItIsClose) {
    const GapCase& c = GetParam();
    floor->SetActive(false);
    const float gapEnd = c.gapAt + 5;
    for (GameObject* ground :
         {Box({0, -0.5f, (c.gapAt - 10) / 2}, {4.4f, 1, c.gapAt + 10}, true),
          Box({0, -0.5f, gapEnd + 50}, {4.4f, 1, 100}, true), Box({-5, -0.5f, 40}, {4.4f, 1, 120}, true),
          Box({5, -0.5f, 40}, {4.4f, 1, 120}, true)})
        ground->layer = Layers::kTerrain;
    auto* pilot = world.CreateObject("Pilot")->AddComponent<Autopilot>();
    EXPECT_EQ(pilot->ChooseMove(), c.move);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutopilotGap,
                         testing::Values(GapCase{"JustAheadIsJumped", 1, 3},
                                         GapCase{"FarAheadIsLeftForLater", 12, 0}),
                         [](const testing::TestParamInfo<GapCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace vantrek::test
