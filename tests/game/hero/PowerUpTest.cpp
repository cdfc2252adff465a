/*
 * Tests the power-ups: the score multiplier, their timers, stocks, flights and the bonus road.
 * Most start through RunFunctionItem, while the hoverboard is put to use through UseSkis. Starting
 * one sets a flag in Modules, may add a timer panel under containMesItems and may change
 * typeAniRun, the running family. The tests read those three places, stepping frames where a timer
 * or a flight has to run out.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/hud/PanelShowUseItem.h"
#include "game/session/ItemAddHero.h"
#include "game/session/ListResourcesGame.h"
#include "tests/game/hero/HeroFixture.h"

namespace vantrek::test {
namespace {

class PowerUps : public HeroFixture {
  protected:
    // Gives the timer panels a parent, which PanelsOf and the icon test then search.
    PowerUps() { Modules::containMesItems = world.CreateObject("Timers"); }

    // Counts the timers of one kind; children without a PanelShowUseItem are passed over.
    int PanelsOf(TypeItems kind) const {
        int count = 0;
        for (GameObject* child : Modules::containMesItems->children())
            if (auto* p = child->GetComponent<PanelShowUseItem>(); p && p->codeItemNow == kind) ++count;
        return count;
    }
};

// The booster makes the multiplier 2 and the item doubles it to 4. A second item while the first
// runs neither doubles again nor adds a panel. Removal halves it to 2, and removing once more
// changes nothing, so the booster's share survives.
TEST_F(PowerUps, TheMultiplierDoublesWithTheBoosterAndFallsBackAtItsEnd) {
    hero->RunFunctionItem(TypeItems::scoreBooster, 0, true);
    EXPECT_EQ(Modules::xPointPlayer, 2);
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 4);
    EXPECT_EQ(Modules::numberXpoint, 2);
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 4);
    EXPECT_EQ(PanelsOf(TypeItems::xpoint), 1);
    hero->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 2);
    hero->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 2);
}

// The timers take their icons from the game's own resources, by the order the character asks for them.
TEST_F(PowerUps, EachTimerShowsItsPowerUpsIconFromTheGamesResources) {
    ContentLibrary library(VANTREK_CONTENT_DIR);
    world.SetContent(&library);
    Modules::listIconItem =
        library.Template(world, "SessionResources")->GetComponent<ListResourcesGame>()->listIconItem;
    Modules::panelShowEatItems = library.Template(world, "ItemTimer");
    Modules::totalSkis = 2;
    // The board is started before the flights in the loop below, since UseSkis refuses during a
    // flight.
    hero->UseSkis();
    for (TypeItems kind :
         {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::hoverbike, TypeItems::jetpack})
        hero->RunFunctionItem(kind, 0, false);

    const std::pair<TypeItems, std::string> expected[] = {
        {TypeItems::hoverboard, "IconHoverboard"}, {TypeItems::sneaker, "IconSneaker"},
        {TypeItems::magnet, "IconMagnet"},         {TypeItems::xpoint, "IconScoreX2"},
        {TypeItems::hoverbike, "IconHoverbike"},   {TypeItems::jetpack, "IconJetpack"}};
    for (const auto& [kind, icon] : expected) {
        // Stays empty if no timer of this kind exists, so a missing timer fails the comparison
        // just as a wrong icon does.
        std::string shown;
        for (GameObject* timer : Modules::containMesItems->children())
            if (timer->GetComponent<PanelShowUseItem>()->codeItemNow == kind)
                shown = timer->Find("Icon")->GetComponent<Image>()->sprite;
        EXPECT_EQ(shown, icon) << EnumNames<TypeItems>::names()[static_cast<size_t>(kind)];
    }
}

TEST_F(PowerUps, AContinueTakesTheMultipliersBonusBackOnce) {
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 2);
    // Without the booster the base is 1, so taking the bonus back leads from 2 to 1.
    hero->ResetItemUse();
    EXPECT_EQ(Modules::xPointPlayer, 1);
}

TEST_F(PowerUps, ATimedPowerUpEndsWhenItsPanelRunsOut) {
    // A short duration, so the timer runs out within the 90 frames stepped below.
    Modules::timeUseMagnet = {1, 1};
    hero->RunFunctionItem(TypeItems::magnet, 0, false);
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runMagnet);
    Seconds(1.5);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(PanelsOf(TypeItems::magnet), 0);
}

// One change of running family: the family before, whether the magnet starts or ends, and the
// family expected after.
struct FamilyCase {
    const char* name;
    TypeAniRun from;
    bool magnetStarts;  // else the magnet ends
    TypeAniRun to;
};

class Families : public PowerUps, public testing::WithParamInterface<FamilyCase> {};

// No session flags are set here: the new family follows from the current one alone, so runSkis
// becomes runSkisMagnet although useSkis was not turned on.
TEST_P(Families, TheMagnetSwitchesTheRunningFamily) {
    const FamilyCase& c = GetParam();
    hero->typeAniRun = c.from;
    if (c.magnetStarts)
        hero->SetAniAddMagnet();
    else
        hero->RemoveMagnetItem(true);
    EXPECT_EQ(hero->typeAniRun, c.to);
}

// Two cases expect no change: a family that already has the magnet keeps it, and runJumper stays
// as it is when a magnet starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, Families,
    testing::Values(FamilyCase{"NormalGainsMagnet", TypeAniRun::runNormal, true, TypeAniRun::runMagnet},
                    FamilyCase{"SkisGainMagnet", TypeAniRun::runSkis, true, TypeAniRun::runSkisMagnet},
                    FamilyCase{"RocketGainsMagnet", TypeAniRun::runRocket, true, TypeAniRun::runRocketMagnet},
                    FamilyCase{"CableGainsMagnet", TypeAniRun::runCable, true, TypeAniRun::runCableMagnet},
                    FamilyCase{"MagnetStaysMagnet", TypeAniRun::runSkisMagnet, true,
                               TypeAniRun::runSkisMagnet},
                    FamilyCase{"JumperIgnoresMagnet", TypeAniRun::runJumper, true, TypeAniRun::runJumper},
                    FamilyCase{"MagnetEnds", TypeAniRun::runMagnet, false, TypeAniRun::runNormal},
                    FamilyCase{"SkisMagnetEnds", TypeAniRun::runSkisMagnet, false, TypeAniRun::runSkis},
                    FamilyCase{"RocketMagnetEnds", TypeAniRun::runRocketMagnet, false, TypeAniRun::runRocket},
                    FamilyCase{"CableMagnetEnds", TypeAniRun::runCableMagnet, false, TypeAniRun::runCable}),
    [](const testing::TestParamInfo<FamilyCase>& param) { return std::string(param.param.name); });

// Here the flags decide, not the old family: useRocket is not set by the test, so the rocket part
// goes, and useSkis with useMagnet gives runSkisMagnet.
TEST_F(PowerUps, AfterAFlightTheFamilyFollowsTheFlagsLeft) {
    Modules::useSkis = true;
    Modules::useMagnet = true;
    hero->typeAniRun = TypeAniRun::runRocketMagnet;
    hero->SetAniAfterFall();
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkisMagnet);
}

TEST_F(PowerUps, AJetpackOverTheHoverboardHidesTheBoardUntilTheRunClipAfterLanding) {
    // A minimal board with a single part to set up, placed on "Body", the name of the fixture's
    // collider object.
    GameObject* boardTemplate = world.CreateObject("Board");
    boardTemplate->AddComponent<ItemAddHero>()->setupItem.push_back(
        SetupItemBody{"N01", "Body", {}, {}, {1, 1, 1}});
    hero->mySkis = boardTemplate;
    Modules::totalSkis = 3;
    hero->UseSkis();
    ASSERT_TRUE(hero->skisNow);
    EXPECT_EQ(Modules::totalSkis, 2);
    Modules::timeUseRocket = {1, 1};
    // The fixture sets no rocket speed, so the test supplies one for the climb.
    hero->speedJumpRocket = 20;
    hero->RunFunctionItem(TypeItems::jetpack, 0, false);
    // The board's power-up goes on during the flight; only its object is hidden. That is why the
    // family can return to runSkis afterwards.
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_FALSE(hero->skisNow->activeSelf());
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
    // 720 frames leave room for the climb, the one-unit flight time and the fall back to the
    // ground.
    Seconds(12);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
    EXPECT_NEAR(Position().y, 0, 0.05);
    // There are no clips in this scene, so the return to running is called by hand; after it the
    // board must be visible again.
    hero->SetReturnRunBasic(false);
    EXPECT_TRUE(hero->skisNow->activeSelf());
}

TEST_F(PowerUps, TheHoverboardIsRefusedWithoutStockOrInAFlight) {
    Modules::totalSkis = 0;
    hero->UseSkis();
    EXPECT_FALSE(Modules::useSkis);
    Modules::totalSkis = 1;
    Modules::useCable = true;
    hero->UseSkis();
    EXPECT_FALSE(Modules::useSkis);
    Modules::useCable = false;
    // This succeeds with the one board set above, which also shows that the refusal during the
    // cable flight used up no stock.
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 0);
}

TEST_F(PowerUps, APickupsLaneIsItsNearestLane) {
    // The border between lanes lies between 0.5 and 1.5, not halfway at 2.5: x = 1.5 already gives
    // lane 1 and moves the character to 5. Positions of -5 and 5 stay within lanes -1 and 1.
    const std::pair<float, int> cases[] = {{-1.5f, -1}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 1}, {-5, -1}, {5, 1}};
    for (auto [x, lane] : cases) {
        hero->SetLaneFollowItem(x);
        EXPECT_EQ(hero->numberLaneOld, lane) << x;
        EXPECT_FLOAT_EQ(Position().x, static_cast<float>(lane) * 5) << x;
    }
}

// A hoverboard picked up at the cap leaves the stock unchanged. The mystery box is checked for the
// opposite: 50 is no limit for it, and the count goes on to 51.
TEST_F(PowerUps, StocksStopAtTheirCaps) {
    Modules::totalSkis = Modules::maxHoverboard;
    hero->RunFunctionItem(TypeItems::hoverboard, 0, false);
    EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
    Modules::totalMysteryBox = 50;
    hero->RunFunctionItem(TypeItems::mysteryBox, 0, false);
    EXPECT_EQ(Modules::totalMysteryBox, 51);
}

TEST_F(PowerUps, TheBonusRoadEndsEveryPowerUpAndRunsInThePlainFamily) {
    Modules::useSkis = Modules::useMagnet = true;
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    hero->RunFunctionItem(TypeItems::magnet, 0, false);
    // Starts from a combined family, so the plain one checked below has to come from the bonus
    // road.
    hero->typeAniRun = TypeAniRun::runSkisMagnet;
    // No frames are run after this call, so ending the power-ups, changing the state and starting
    // the jump to the bonus height must all happen within it.
    hero->RunFunctionItem(TypeItems::roadBonus, 5, false);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_FALSE(Modules::useXPoint);
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(hero->mesStartJump);
    EXPECT_FLOAT_EQ(hero->maxHeightJump, hero->jumpBonusHeight);
}

}  // namespace
}  // namespace vantrek::test
