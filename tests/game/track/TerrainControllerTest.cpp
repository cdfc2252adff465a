/*
 * Checks the moving track: which segments are laid, where they stand, and how speed, score, saving
 * and scene changes follow from that. Templates are added first, then BuildTrack arranges them
 * into scenes, and ResetTerrain lays segments from the slot, point and recorded codes held in
 * Modules. From there a test runs frames or calls AddNewTerrain directly, and reads the visible
 * codes and z positions back. Modules carries the state that outlives a reset, so a save has to
 * come before the reset that depends on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/session/Modules.h"
#include "tests/game/track/TrackFixture.h"

namespace vantrek::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Codes("S", 3) gives S0, S1, S2. Templates and scene sequences are both built from it, so their
// names match.
std::vector<std::string> Codes(const std::string& prefix, int count) {
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i)
        codes.push_back(prefix + std::to_string(i));
    return codes;
}

class TerrainControllerTest : public TrackFixture {
  protected:
    // One normal scene "S0".."S5" of segments 10 long, and one bonus scene "B0".."B7".
    void BuildPlainTrack() {
        for (const std::string& code : Codes("S", 6))
            AddSegmentTemplate({code, 10});
        for (const std::string& code : Codes("B", 8))
            AddSegmentTemplate({code, 10});
        // The last two arguments list scenes by index: scene 0 is the normal one, scene 1 the
        // bonus one.
        BuildTrack({Codes("S", 6), Codes("B", 8)}, {0}, {1});
    }

    // Moves the track on until one segment has been recycled.
    void RecycleOne() {
        // Compares the front object itself, since a code may occur more than once on the track.
        // The frame limit keeps a track that does not move from hanging the test.
        GameObject* first = track->listShowTerrain.front().Get();
        for (int i = 0; i < 10000 && track->listShowTerrain.front().Get() == first; ++i)
            Frames(1);
    }
};

TEST_F(TerrainControllerTest, ResetLaysTheSavedSlotsEndToEndFromTheSavedPoint) {
    BuildPlainTrack();
    Modules::indexRunTerrain = 2;
    Modules::pointRunTerrain = 5;
    track->ResetTerrain();
    EXPECT_THAT(VisibleCodes(), ElementsAre("S2", "S3", "S4", "S5"));
    EXPECT_THAT(VisibleZ(), ElementsAre(5, 15, 25, 35));
    // Slots 2 to 5 are laid, so 6 is the next one, one past the end of the six-slot scene.
    EXPECT_EQ(track->runCodeTerrain, 6);
}

// Starting at slot 3, the reset lays S3, S4, S5 and S0, so the next segment is S1. With the bonus
// flag set, a next slot past the end adds nothing and the list keeps its size.
TEST_F(TerrainControllerTest, ANormalSceneWrapsButABonusRoadEndsWithItsSequence) {
    BuildPlainTrack();
    Modules::indexRunTerrain = 3;
    track->ResetTerrain();
    track->AddNewTerrain(false);
    EXPECT_EQ(VisibleCodes().back(), "S1");

    Modules::useBonus = true;
    track->runCodeTerrain = 6;
    size_t shown = track->listShowTerrain.size();
    track->AddNewTerrain(false);
    EXPECT_EQ(track->listShowTerrain.size(), shown);
}

TEST_F(TerrainControllerTest, TheTutorialLoopsOverTheFirstFourSlotsAndScoresNothing) {
    BuildPlainTrack();
    Modules::gameGuide = "YES";
    track->numEditSpeed = 60;
    track->ResetTerrain();
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        RecycleOne();
        seen.push_back(VisibleCodes().back());
    }
    // The reset has already laid S0 to S3, so the eight recycled segments make two more full
    // rounds. S4 and S5 do not appear, although the scene has them.
    EXPECT_THAT(seen, ElementsAre("S0", "S1", "S2", "S3", "S0", "S1", "S2", "S3"));
    EXPECT_EQ(Modules::scorePlayer, 0);
}

TEST_F(TerrainControllerTest, ScrollingScoresTheDistanceTimesTheMultiplier) {
    BuildPlainTrack();
    track->ResetTerrain();
    track->numEditSpeed = 10;
    Modules::speedGame = 1;
    Modules::xPointPlayer = 3;
    float before = VisibleZ().front();
    Frames(30);
    float travelled = before - VisibleZ().front();
    // Thirty frames are half a second: speed 10 times a session speed of 1 moves the track 5
    // units, and the multiplier of 3 makes that 15 points.
    EXPECT_NEAR(travelled, 5, 1e-3);
    EXPECT_NEAR(Modules::scorePlayer, 15, 1e-3);
}

// Objects are compared here, not codes, because both copies are called X and only the object tells
// slot 2 from slot 5.
TEST_F(TerrainControllerTest, AnAlternateIsNeverTakenFromTheSlotsAboutToShowNorFromTheTrack) {
    // Slot 0 asks for "X" every time; copies of "X" stand in slots 2 and 5 of the sequence.
    AddSegmentTemplate({"A", 10, true, {"X"}, 100});
    AddSegmentTemplate({"X", 10});
    AddSegmentTemplate({"F", 10});
    BuildTrack({{"A", "F", "X", "F", "F", "X", "F"}}, {0});
    track->ResetTerrain();
    // Slots 1-3 follow slot 0, so the copy in slot 2 is skipped and slot 5's is taken.
    EXPECT_EQ(track->listShowTerrain.front().Get(), Slots(0)[5].Get());

    // With slot 5's copy on the track and slot 2's about to show, slot 0 keeps its own segment.
    track->runCodeTerrain = 0;
    // With no recorded codes left to replay, the slot makes a fresh choice.
    track->listCodeTerrain.clear();
    track->AddNewTerrain(false);
    EXPECT_EQ(track->listShowTerrain.back().Get(), Slots(0)[0].Get());
}

// The chance of an alternate is 0, so only a recorded code can bring one in. Four segments use up
// Y, F, F and F: slot 0 becomes the Y of slot 5, and Q is left for the next segment.
TEST_F(TerrainControllerTest, AReplayedLayoutConsumesOneCodePerSegment) {
    AddSegmentTemplate({"A", 10, true, {"X", "Y"}, 0});
    AddSegmentTemplate({"X", 10});
    AddSegmentTemplate({"Y", 10});
    AddSegmentTemplate({"F", 10});
    BuildTrack({{"A", "F", "F", "F", "F", "Y", "A", "F", "F", "F", "X"}}, {0});
    Modules::listCodeTerrain = "Y;F;F;F;Q";
    Modules::indexRunTerrain = 0;
    track->ResetTerrain();
    EXPECT_EQ(track->listShowTerrain.front().Get(), Slots(0)[5].Get());
    EXPECT_EQ(track->listCodeTerrain, "Q");
    // A recorded code that is not among the slot's alternates keeps the slot's own segment.
    track->runCodeTerrain = 6;
    track->AddNewTerrain(false);
    EXPECT_EQ(track->listShowTerrain.back().Get(), Slots(0)[6].Get());
    EXPECT_EQ(track->listCodeTerrain, "");
}

// The alternates are drawn at 50 percent, so a second reset can only be sure to match by replaying
// the recorded codes. Lengths of 12 and 8 make a wrong segment shift the ones laid after it.
TEST_F(TerrainControllerTest, SavingAndResettingRebuildsTheSameTrack) {
    AddSegmentTemplate({"A", 12, true, {"X"}, 50});
    AddSegmentTemplate({"X", 12});
    AddSegmentTemplate({"F", 8});
    BuildTrack({{"A", "F", "A", "F", "X", "A", "F", "X", "F", "A"}}, {0});
    track->ResetTerrain();
    track->numEditSpeed = 40;
    Frames(200);
    // Saves the present slot, point and codes into Modules, which is where the reset below starts
    // from.
    Modules::UpdateIndexRunTerrain();
    std::vector<std::string> codes = VisibleCodes();
    std::vector<float> z = VisibleZ();
    std::vector<GameObject*> objects;
    for (const auto& s : track->listShowTerrain)
        objects.push_back(s.Get());

    track->ResetTerrain();
    EXPECT_EQ(VisibleCodes(), codes);
    EXPECT_THAT(VisibleZ(), Pointwise(FloatNear(1e-3f), z));
    std::vector<GameObject*> again;
    for (const auto& s : track->listShowTerrain)
        again.push_back(s.Get());
    // X stands in two slots, so equal codes are not enough: the very same objects must be back on
    // the track.
    EXPECT_EQ(again, objects);
}

TEST_F(TerrainControllerTest, AFirstSegmentUnfitForTheMenuSavesTheNearestFitSlotBelow) {
    AddSegmentTemplate({"M", 10, true});
    AddSegmentTemplate({"N", 10, false});
    BuildTrack({{"M", "N", "N", "N", "N", "N", "N"}}, {0});
    Modules::indexRunTerrain = 3;
    track->ResetTerrain();
    Vector4 point = track->GetPointRunTerrain();
    // Slots 3, 2 and 1 are unfit, so the search goes down to slot 0. The result is all zeros, and
    // no recorded codes are kept.
    EXPECT_EQ(point, (Vector4{0, 0, 0, 0}));
    EXPECT_EQ(track->listCodeTerrain, "");
}

TEST_F(TerrainControllerTest, TheGameOverRecoilBacksTheTrackOffThreeUnitsAFixedStepAFrame) {
    BuildPlainTrack();
    track->ResetTerrain();
    Modules::statusGame = StatusGame::over;
    float start = VisibleZ().front();
    int frames = 0;
    // The limit ends the loop if the effect does not start. Thirteen frames for 3.25 units average
    // a quarter of a unit a frame.
    while (!Modules::runGameOverEffect && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 13);
    EXPECT_NEAR(VisibleZ().front(), start + 3.25f, 1e-4);
}

TEST_F(TerrainControllerTest, TheSpeedRampStepsEveryThreeSecondsAndStopsAtTheMaximum) {
    BuildPlainTrack();
    Modules::speedGame = 0.78f;
    track->ResetTerrain();
    // 179 frames stop just short of three seconds, and two more pass it, so exactly one step of
    // 0.001 is seen.
    Frames(179);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    Frames(2);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.781f);
    // A value already above the maximum is brought back to 1.5 at the next step, and later steps
    // leave it there.
    Modules::speedGame = 1.5005f;
    Frames(181);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
    Frames(400);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
}

// The backward road shows five segments, from the last slot down and each 10 nearer than the one
// before. The session speed of 1.2 is put aside at the switch and comes back at the turn.
TEST_F(TerrainControllerTest, ABonusRoadIsLaidBackwardsThenTurnsRoundAtItsFirstSlot) {
    BuildPlainTrack();
    track->ResetTerrain();
    Modules::speedGame = 1.2f;
    track->SetBonusScene();
    EXPECT_THAT(VisibleCodes(), ElementsAre("B7", "B6", "B5", "B4", "B3"));
    EXPECT_THAT(VisibleZ(), ElementsAre(0, -10, -20, -30, -40));
    EXPECT_EQ(Modules::speedGame, 0);

    track->numEditSpeed = 10;
    std::vector<std::string> added;
    for (int i = 0; i < 3; ++i) {
        // The speed is 0 right after the switch, so the first recycling also waits for the ramp to
        // get the road moving.
        RecycleOne();
        added.push_back(VisibleCodes().back());
    }
    EXPECT_THAT(added, ElementsAre("B2", "B1", "B0"));
    RecycleOne();
    EXPECT_EQ(track->runFront, 1);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    // Turned round, the list runs from the nearest to the farthest, and slot 4 goes on at the far end.
    EXPECT_EQ(VisibleCodes().back(), "B4");
    std::vector<float> z = VisibleZ();
    EXPECT_NEAR(z.back(), z[z.size() - 2] + 10, 1e-4);
    EXPECT_EQ(*std::max_element(z.begin(), z.end()), z.back());
}

TEST_F(TerrainControllerTest, TheBonusRampRisesFromStillToTenAndAHalf) {
    BuildPlainTrack();
    track->ResetTerrain();
    track->SetBonusScene();
    // Outside a run nothing scrolls, so the road cannot reach its turn and cut the ramp short.
    Modules::statusGame = StatusGame::menu;
    // 89 frames end just before one and a half seconds, with the road still at rest. Four seconds
    // later the ramp has reached its top.
    Frames(89);
    EXPECT_EQ(Modules::speedGame, 0);
    Frames(60 * 4);
    EXPECT_FLOAT_EQ(Modules::speedGame, 10.5f);
}

TEST_F(TerrainControllerTest, SavingOnABonusRoadKeepsTheSceneTheRunCameFrom) {
    for (const std::string& code : Codes("S", 6))
        AddSegmentTemplate({code, 10});
    for (const std::string& code : Codes("B", 8))
        AddSegmentTemplate({code, 10});
    // The scenes are the other way round from the plain track: bonus is 0 and normal is 1. A save
    // that stored the bonus scene would give 0 and fail.
    BuildTrack({Codes("B", 8), Codes("S", 6)}, {1}, {0});
    Modules::indexTypeTerrain = 1;
    track->ResetTerrain();
    track->SetBonusScene();
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "");
}

TEST_F(TerrainControllerTest, ChangingSceneWithOnlyOneNormalSceneKeepsIt) {
    BuildPlainTrack();
    track->ResetTerrain();
    // No other normal scene can be picked, so scene 0 is kept and its four segments are on the
    // track.
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
}

TEST_F(TerrainControllerTest, ChangingSceneAfterABonusRoadReturnsToTheSceneLeft) {
    BuildPlainTrack();
    track->ResetTerrain();
    track->SetBonusScene();
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
    // The remembered scene is used up by the return, which leaves -1, and the track runs forwards
    // again.
    EXPECT_EQ(track->oldIndexScenesNow, -1);
    EXPECT_EQ(track->runFront, 1);
}

TEST(TerrainScoreText, IsRoundedAndPaddedToSevenDigits) {
    struct Case {
        float score;
        const char* text;
    };
    // Seven digits are a minimum width, so an eight-digit score is kept whole. The half in 2.5
    // goes to the even neighbour, 2. Near ten million a float has no fraction left, so 9999999.4f
    // is already 9999999.
    for (const Case& c : {Case{123, "0000123"}, Case{12345678, "12345678"}, Case{0.4f, "0000000"},
                          Case{2.5f, "0000002"}, Case{9999999.4f, "9999999"}})
        EXPECT_EQ(TerrainController::ScoreText(c.score), c.text) << c.score;
}

}  // namespace
}  // namespace vantrek::test
