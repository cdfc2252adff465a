/*
 * Tests how the character changes lane, jumps, rolls, falls and goes through the tutorial. The
 * tests call the controller's moves directly, step the world by frames, then read the controller's
 * public state, the character's position and the session values in Modules. A move raises its
 * start flag at once while its travel needs frames, so checks before and after a time step look at
 * different things. Lanes are 5 units apart with lane 0 at x = 0. A move that has to wait is held
 * in addMoreMove, where 1 is left, 2 right, 3 up and 0 nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "tests/game/hero/HeroFixture.h"

namespace vantrek::test {
namespace {

class Movement : public HeroFixture {};

TEST_F(Movement, ALaneChangeEndsExactlyOnTheNextLane) {
    hero->MoveRight(true);
    EXPECT_TRUE(hero->mesStartMove);
    Seconds(0.5);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_FLOAT_EQ(Position().x, 5);
    EXPECT_EQ(hero->numberLaneOld, 1);
    EXPECT_EQ(hero->numberLaneNew, 1);
}

TEST_F(Movement, MovesActOnlyInARun) {
    Modules::statusGame = StatusGame::pause;
    hero->MoveLeft(true);
    hero->MoveUp(true);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_EQ(hero->addMoreMove, 0);
}

// The first right starts at once, the second is buffered as 2, and the left overwrites it with 1.
// By 0.17 s (10 frames) the first change has reached lane 1 and the buffered left has started
// towards lane 0, which empties the buffer.
TEST_F(Movement, ASwipeDuringALaneChangeWaitsAndTheLastOneWins) {
    hero->MoveRight(true);
    hero->MoveRight(true);
    hero->MoveLeft(true);
    EXPECT_EQ(hero->addMoreMove, 1);
    Seconds(0.17);
    EXPECT_EQ(hero->numberLaneOld, 1);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_EQ(hero->addMoreMove, 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Position().x, 0);
}

TEST_F(Movement, AJumpOrARollStartsEvenDuringALaneChange) {
    hero->MoveRight(true);
    hero->MoveUp(true);
    EXPECT_TRUE(hero->mesStartJump);
    EXPECT_TRUE(hero->mesStartMove);
    // With a jump already under way this second one can't start, so it is buffered as 3.
    hero->MoveUp(true);
    EXPECT_EQ(hero->addMoreMove, 3);
}

// The buffered right comes due in lane 1 and is not carried out, yet it is not dropped either: the
// 2 stays until a new swipe starts a move and clears it. A direct swipe differs, as the next test
// shows by leaving lane -1 for -2.
TEST_F(Movement, ABufferedMoveBeyondTheOuterLaneStaysBufferedWithoutEffect) {
    hero->MoveRight(true);
    hero->MoveRight(true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Position().x, 5);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_EQ(hero->addMoreMove, 2);
    hero->MoveLeft(true);
    EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(Movement, BeyondTheOuterLaneOnlyOutsideTheTutorialAndFlights) {
    // The lane numbers and the position are set together because they describe the same place:
    // lane -1 is x = -5.
    hero->numberLaneOld = hero->numberLaneNew = -1;
    heroObject->transform.SetPosition({-5, 0, 0});
    Modules::gameGuide = "YES";
    hero->MoveLeft(true);
    EXPECT_FALSE(hero->mesStartMove);
    Modules::gameGuide = "NO";
    Modules::useRocket = true;
    hero->MoveLeft(true);
    EXPECT_FALSE(hero->mesStartMove);
    Modules::useRocket = false;
    hero->MoveLeft(true);
    EXPECT_TRUE(hero->mesStartMove);
    EXPECT_EQ(hero->numberLaneNew, -2);
}

// The limit is exclusive: x = -10, the centre of lane -2, keeps the run going, and -10.5 ends it
// within one frame.
TEST_F(Movement, LeavingTheTrackSidewaysEndsTheRunAtOnce) {
    heroObject->transform.SetPosition({-10, 0, 0});
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    heroObject->transform.SetPosition({-10.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(Movement, RunningIntoAGapShowsTheFallAndNeverPushesTheCharacterBack) {
    // Two stretches of ground as a segment lays them (5 wide, 0.5 thick, top at 0), with a gap of two
    // rows between them, scrolled at 30 units a second.
    GameObject* track = world.CreateObject("Track");
    // `near` covers z from -40 to 5 and `far` from 10 to 50, so the gap is 5 long. At 0.5 a frame
    // its near edge passes under the character at z = 0 after 10 frames and its far edge after 20.
    GameObject* near = Box({0, -0.25f, -17.5f}, {5, 0.5f, 45}, true);
    GameObject* far = Box({0, -0.25f, 30}, {5, 0.5f, 40}, true);
    for (GameObject* ground : {near, far}) {
        ground->layer = Layers::kTerrain;
        ground->SetParent(track);
    }
    // The new ground gets two frames beside the floor before the floor goes, so the character is
    // never without support and its tracked contact has moved to `near` before the scrolling
    // starts.
    Frames(2);
    floor->SetActive(false);
    Frames(2);
    ASSERT_EQ(hero->checkEnterExitCol.Get(), near);
    // The fall is announced (falling clip, state fall) as the character leaves the ground; with no
    // clips here the return to running takes the state back within the frame.
    bool fellShown = false;
    // The loop stops as soon as the run ends; 200 frames is the bound that keeps a character that
    // never falls out from looping forever.
    for (int frame = 0; frame < 200 && Modules::statusGame == StatusGame::play; ++frame) {
        track->transform.localPosition.z -= 0.5f;
        Frames(1);
        // The track moves and the character does not, so a shift in z would mean that the front
        // face of `far` had pushed it.
        ASSERT_NEAR(Position().z, 0, 1e-3f) << "frame " << frame;
        fellShown = fellShown || hero->checkFalling;
    }
    EXPECT_TRUE(fellShown);
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "out of the world";
}

// One kind of jump: `flag` is the session flag that turns its power-up on, or null for a plain
// jump, and `seconds` is the expected time at the top.
struct HangCase {
    const char* name;
    bool* flag;
    double seconds;
};

class HangTimes : public Movement, public testing::WithParamInterface<HangCase> {
  protected:
    // How long the character stays at the top of its rise, measured with 10 ms frames.
    double HangTime() {
        int framesAtTop = 0;
        // The jump flag ends the count, and 3000 frames (30 s) bound it. A frame counts when the
        // height has reached maxHeightJump, so 20 such frames make 0.2 s.
        for (int i = 0; i < 3000 && hero->mesStartJump; ++i) {
            if (Position().y >= hero->maxHeightJump) ++framesAtTop;
            world.Frame(0.01);
        }
        return framesAtTop * 0.01;
    }
};

TEST_P(HangTimes, AtTheTopOfTheRise) {
    const HangCase& c = GetParam();
    // The fixture sets no trampoline speed, so the case supplies one.
    hero->speedJumpJumper = 30;
    if (c.flag) *c.flag = true;
    // The trampoline launches through its item, not through a swipe. The flag just set above
    // decides the path, so it has to be set first.
    if (Modules::useJumper)
        hero->RunFunctionItem(TypeItems::trampoline, 0, false);
    else
        hero->MoveUp(true);
    // The tolerance is two and a half of the 10 ms frames, as the count can only move in whole
    // frames.
    EXPECT_NEAR(HangTime(), c.seconds, 0.025);
}

INSTANTIATE_TEST_SUITE_P(Cases, HangTimes,
                         testing::Values(HangCase{"Normal", nullptr, 0.2},
                                         HangCase{"Sneakers", &Modules::usePower, 0.5},
                                         HangCase{"Trampoline", &Modules::useJumper, 2.2}),
                         [](const testing::TestParamInfo<HangCase>& param) {
                             // GoogleTest makes this part of the test's name, so case names must
                             // be unique and use only letters, digits and underscores.
                             return std::string(param.param.name);
                         });

TEST_F(Movement, AJumpComesBackDownAndLandsRunning) {
    hero->MoveUp(true);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    Seconds(3);
    EXPECT_FALSE(hero->checkFalling);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_NEAR(Position().y, 0, 0.05);
}

TEST_F(Movement, ARollDuringAJumpStopsTheRiseAndHalvesTheBody) {
    hero->MoveUp(true);
    // A few frames let the rise begin, so the roll has a jump to break off.
    Frames(5);
    hero->MoveDown(true);
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_TRUE(hero->isDown);
    // Height and centre are halved together, which keeps the feet in place: a box 1 high centred
    // at 0.5 still starts at y = 0.
    EXPECT_FLOAT_EQ(body->transform.localScale.y, 1);
    EXPECT_FLOAT_EQ(body->transform.localPosition.y, 0.5f);
    EXPECT_NEAR(heroObject->GetComponent<Rigidbody>()->velocity.y,
                -20 * Modules::speedGame * hero->numSpeedAct, 1e-3);
    // The false result does not mean that nothing happened: the call still gives the body its full
    // height back.
    EXPECT_FALSE(hero->ResetDown(false, false));
    EXPECT_FLOAT_EQ(body->transform.localScale.y, 2);
}

TEST_F(Movement, SneakersUnderALowRoofJumpOnlyTheNormalHeight) {
    Modules::usePower = true;
    // A roof whose underside is 10.4 above the feet: at most the power height 7 plus 3.6.
    GameObject* roof = Box({0, 10.9f, 0}, {4, 1, 30});
    hero->JumpHero();
    EXPECT_FLOAT_EQ(hero->maxHeightJump, hero->jumpNormalHeight);
    // No frames run between the two jumps, so the landed state is put back by hand before the
    // second.
    hero->mesStartJump = false;
    hero->doneJumpHero = true;
    // The underside is now at 10.8, above the limit of 7 + 3.6 = 10.6, so the full power height is
    // allowed.
    roof->transform.localPosition.y = 11.3f;
    hero->JumpHero();
    EXPECT_FLOAT_EQ(hero->maxHeightJump, hero->jumpPowerHeight);
}

TEST_F(Movement, GroundNearSkipsStackedObstaclesAndIsZeroOverNothing) {
    floor->SetActive(false);
    EXPECT_EQ(hero->GetGroundNear(), 0);
    // The ground's top is at -3 (-3.5 plus 0.5). It must not be at 0, which is also the answer for
    // no ground at all. The two boxes above it are on the obstacle layer and must not be taken for
    // ground.
    GameObject* ground = Box({0, -3.5f, 0}, {10, 1, 10}, true);
    ground->layer = Layers::kTerrain;
    Box({0, -2, 0}, {2, 0.5f, 2});
    Box({0, -1, 0}, {2, 0.5f, 2});
    EXPECT_FLOAT_EQ(hero->GetGroundNear(), -3);
}

TEST_F(Movement, TheTutorialAdvancesOnlyOnTheMoveOfItsStep) {
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    hero->MoveRight(true);
    EXPECT_EQ(Modules::stepGuide, 0);
    // Lets the change to the right finish, so the left starts at once instead of being buffered.
    Seconds(0.5);
    hero->MoveLeft(true);
    EXPECT_EQ(Modules::stepGuide, 1);
}

// The guide panel as the main page lays it out: its text, its arrow and the head start's icon, whose
// image the run start has switched off.
class Tutorial : public HeroFixture {
  protected:
    // The base constructor has already set the guide to "NO" and run its frames, so the tutorial
    // begins with a settled character. One board is in stock because UseSkis refuses without any.
    Tutorial() {
        Modules::gameGuide = "YES";
        Modules::stepGuide = 0;
        Modules::totalSkis = 1;
        panel = world.CreateObject("Guide");
        text = world.CreateObject("TextGuide", panel)->AddComponent<Text>();
        arrow = world.CreateObject("ArrowGuide", panel);
        icon = world.CreateObject("IconItemBuy", panel)->AddComponent<Image>();
        icon->SetEnabled(false);
        Modules::panelGameGuide = panel;
    }

    // The moves of the first four steps, each given time to finish.
    void SwipeThroughTheMoves() {
        hero->MoveLeft(true);
        Seconds(1);
        // Undoes the left, so the jump and the roll take place in the middle lane.
        hero->MoveRight(true);
        Seconds(1);
        hero->MoveUp(true);
        Seconds(2);
        hero->MoveDown(true);
        Seconds(2);
    }

    GameObject* panel = nullptr;
    Text* text = nullptr;
    GameObject* arrow = nullptr;
    Image* icon = nullptr;
};

TEST_F(Tutorial, EachMoveOfItsStepShowsTheNextTextAndArrow) {
    struct Step {
        void (*move)(HeroController&);
        const LanguageTextList* next;
        bool arrowShown;
        float arrowZ;
    };
    // The text and arrow in a row belong to the move that follows: after the left swipe the guide
    // asks for a right with the arrow at 180. The last row hides the arrow, so its angle is not
    // checked.
    const Step steps[] = {
        {[](HeroController& h) { h.MoveLeft(true); }, &AllLanguages::playSwipeRight, true, 180},
        {[](HeroController& h) { h.MoveRight(true); }, &AllLanguages::playSwipeUp, true, 270},
        {[](HeroController& h) { h.MoveUp(true); }, &AllLanguages::playSwipeDown, true, 90},
        {[](HeroController& h) { h.MoveDown(true); }, &AllLanguages::playUseHoverboard, false, 0}};
    for (int i = 0; i < 4; ++i) {
        const Step& step = steps[i];
        step.move(*hero);
        EXPECT_EQ(Modules::stepGuide, i + 1);
        EXPECT_EQ(text->text, (*step.next)[0]) << "step " << i;
        EXPECT_EQ(arrow->activeSelf(), step.arrowShown) << "step " << i;
        if (step.arrowShown) {
            EXPECT_NEAR(arrow->transform.localEulerAngles().z, step.arrowZ, 0.01f) << "step " << i;
        }
        Seconds(2);
    }
}

TEST_F(Tutorial, TheHoverboardStepEndsTheGuideWithoutAHeadStartInStock) {
    Modules::totalHeadStart = 0;
    SwipeThroughTheMoves();
    ASSERT_EQ(Modules::stepGuide, 4);
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(text->text, AllLanguages::playBeginMove[0]);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_TRUE(panel->activeSelf());
    // The guide is off at once, but its panel stays up to show the closing text and is gone within
    // 1.1 s.
    Seconds(1.1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Tutorial, WithAHeadStartInStockTheGuideGoesOnToIt) {
    Modules::totalHeadStart = 1;
    // Disallowed beforehand, so the true checked below can only come from reaching this step.
    Modules::SetAllowHoverbike(false);
    SwipeThroughTheMoves();
    hero->UseSkis();
    EXPECT_EQ(text->text, AllLanguages::playUseHoverbike[0]);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(icon->enabled()) << "the head start's icon shows again";
}

// A board is in stock here, so it is the tutorial step alone that refuses it, and the refused call
// does not advance the guide.
TEST_F(Tutorial, TheHoverboardWaitsForItsStep) {
    hero->UseSkis();
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::stepGuide, 0);
}

}  // namespace
}  // namespace vantrek::test
