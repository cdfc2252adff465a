/*
 * Checks how a race is decided and what it pays, at three levels: the bonus calculation alone, the
 * opponent panel told the result directly through StartView, and whole races over the relay in
 * which one side leaves or loses its connection. The panel's statusRun guard is set by the first
 * end event, which decides the race; the outcome then shows in the panel's text and in the
 * counters of Modules. In races over the relay the result arrives some steps after its cause, so
 * those tests wait for it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/multiplayer/RaceBonus.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "tests/game/multiplayer/RaceFixture.h"

namespace vantrek {
namespace {

using test::RaceFixture;

// The steps are 3, 10 and 30 wins, paying 1000, 5000 and 10000 coins; bonusWin is the number of
// steps already paid. Ten wins with none paid give 1000 + 5000 = 6000 and move it to 2, and thirty
// give 16000 and move it to 3. The wins shown are those of the highest step just paid, and empty
// when nothing is paid.
TEST(RaceBonus, EachStepPaysOnceAndAStepReachedLatePaysTheEarlierOnes) {
    struct Case {
        int totalWin, bonusWinBefore;
        int coins, bonusWinAfter;
        const char* shown;
    };
    const Case cases[] = {
        {2, 0, 0, 0, ""},        {3, 0, 1000, 1, "3"},    {9, 1, 0, 1, ""},  {10, 0, 6000, 2, "10"},
        {10, 1, 5000, 2, "10"},  {29, 2, 0, 2, ""},       {10, 3, 0, 3, ""}, {30, 0, 16000, 3, "30"},
        {30, 1, 15000, 3, "30"}, {30, 2, 10000, 3, "30"}, {57, 3, 0, 3, ""},
    };
    for (const Case& c : cases) {
        const RaceBonus bonus = RaceBonus::ForWin(c.totalWin, c.bonusWinBefore);
        EXPECT_EQ(bonus.coins, c.coins) << c.totalWin << " wins, step " << c.bonusWinBefore;
        EXPECT_EQ(bonus.bonusWin, c.bonusWinAfter) << c.totalWin << " wins, step " << c.bonusWinBefore;
        EXPECT_EQ(bonus.winsShown, c.shown) << c.totalWin << " wins, step " << c.bonusWinBefore;
    }
}

using RaceResult = RaceFixture;

std::string Message(RunEffectViewEnemy* panel) {
    return panel->textMessage->text;
}

TEST_F(RaceResult, TheThirdWinPaysItsBonusAndTheRunAtOnce) {
    // The win about to be counted is the third, so the first step is due: 100 coins held, 40 from
    // the run and 1000 of bonus make the 1140 expected below.
    Modules::totalWin = 2;
    Modules::totalCoin = 100;
    Modules::coinPlayer = 40;
    Modules::scorePlayer = 5000;
    panel->StartView(true);
    EXPECT_EQ(Message(panel), "YOU\nWIN");
    EXPECT_EQ(panel->textMessage->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::totalWin, 3);
    EXPECT_EQ(Modules::bonusWin, 1);
    EXPECT_EQ(panel->bonusCoins, 1000);
    EXPECT_EQ(panel->stringTitle, "WIN 3 TIMES");
    // Stored with the decision, not at the result box's button.
    EXPECT_EQ(Modules::totalCoin, 1140);
    EXPECT_EQ(Modules::totalScore, 5000);
    // Launching again reads the saved data as a new start of the game would, which shows that the
    // result was stored and not just held in memory.
    Launch();
    EXPECT_EQ(Modules::totalCoin, 1140);
    EXPECT_EQ(Modules::totalWin, 3);
    EXPECT_EQ(Modules::bonusWin, 1);
    EXPECT_EQ(Modules::totalScore, 5000);
}

TEST_F(RaceResult, OnlyTheFirstEndEventDecidesAndALossPaysNoBonus) {
    // With two wins before, a second end event wrongly let through would show as a third.
    Modules::totalWin = 2;
    panel->StartView(false);
    panel->StartView(true);
    EXPECT_EQ(Message(panel), "YOU\nLOSE");
    EXPECT_EQ(panel->textMessage->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(Modules::totalWin, 2);
}

TEST_F(RaceResult, WinsPastAHundredCountOnlyForTheScorePost) {
    Modules::totalWin = 100;
    // All three steps are already paid, so this win brings no coins. The total stays at 100 while
    // winNow still counts it.
    Modules::bonusWin = 3;
    panel->StartView(true);
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::totalWin, 100);
    EXPECT_EQ(panel->bonusCoins, 0);
}

TEST_F(RaceResult, TheCrashingPlayerLosesAndTheOtherWins) {
    StartRaceAsHost();
    // The peer's run crashed: it leaves the room, and this side is told.
    ASSERT_TRUE(peer.client->LeaveRoom());
    // The peer left, yet this client has to be out of the room as well: the race does not keep a
    // room whose opponent is gone.
    ASSERT_TRUE(RunUntil([&] { return !client().InRoom(); }));
    EXPECT_TRUE(panel->statusRun);
    EXPECT_EQ(Message(panel), "YOU\nWIN");
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::loseNow, 0);
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(RaceResult, ACrashHereLeavesTheRoomAndLoses) {
    StartRaceAsHost();
    // Gives up the race from this side, which makes it a loss here, while the peer is told that
    // the other player left.
    race->CancelRoom();
    ASSERT_TRUE(RunUntil([&] { return !client().InRoom(); }));
    EXPECT_EQ(Message(panel), "YOU\nLOSE");
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_TRUE(RunUntil([&] { return !peer.events.empty() && peer.events.back() == "other left"; }));
}

// The panel shows a second into the run and clears its guard only then; a race that ends sooner, or
// starts while the last race's guard is still set, still ends with a result.
TEST_F(RaceResult, ARaceThatEndsInItsFirstMomentStillHasAResult) {
    // Stands for a guard left over from the last race; the start has to clear it.
    panel->statusRun = true;
    StartRaceAsHost();
    // An ASSERT, because with the old guard still set the wait below would succeed at once and
    // prove nothing.
    ASSERT_FALSE(panel->statusRun);
    ASSERT_TRUE(peer.client->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return panel->statusRun; }));
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

// A race won in its first second used to leave the stopped character running into the next obstacle
// under the result box, and on to a continue offer.
TEST_F(RaceResult, TheRaceRunEndsWithItsResultWonOrLost) {
    for (const bool win : {true, false}) {
        StartRaceAsHost();
        // No run is played in this fixture, so the state is set by hand to have something the
        // result must stop.
        Modules::statusGame = StatusGame::play;
        // Whoever leaves loses: the peer in the first round, this player in the second.
        ASSERT_TRUE(win ? peer.client->LeaveRoom() : client().LeaveRoom());
        ASSERT_TRUE(RunUntil([&] { return !Modules::startViewOnline; }, std::chrono::seconds(10)));
        EXPECT_EQ(Modules::statusGame, StatusGame::stop) << (win ? "won" : "lost");
        EXPECT_EQ(panel->mesWin, win);
        if (!win) break;
        // After its own leave the peer may already be out of the room, and then a refused
        // LeaveRoom is fine.
        ASSERT_TRUE(peer.client->LeaveRoom() || !peer.client->InRoom());
        ASSERT_TRUE(RunUntil([&] { return peer.client->InLobby() && client().InLobby(); }));
        // Without this the second start would find the first race's calls and not wait for its own
        // handshake.
        peer.calls.clear();
    }
}

TEST_F(RaceResult, TheOpponentPanelShowsTheOpponentsNameFromTheStart) {
    // The label is in place before the start because the name is read right after the handshake,
    // with no further frames.
    panel->nameEnemy = world.CreateObject("NameEnemy", &panel->gameObject())->AddComponent<Text>();
    StartRaceAsHost();
    EXPECT_EQ(panel->nameEnemy->text, "Bob");
}

TEST_F(RaceResult, TheOpponentPanelComingLateKeepsTheResultDecidedBeforeIt) {
    StartRaceAsHost();
    ASSERT_TRUE(peer.client->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return panel->statusRun; }));
    // The run shows its opponent panel once the opponents came, or after maxTime seconds without them.
    auto* page = world.CreateObject("MainCamera")->AddComponent<PageMainGame>();
    // Called after the result on purpose: showing the panel must neither reset the guard nor count
    // the win again.
    page->UpdateAvatarEnemy();
    EXPECT_TRUE(panel->statusRun);
    EXPECT_EQ(Message(panel), "YOU\nWIN");
    EXPECT_EQ(Modules::winNow, 1);
}

TEST_F(RaceResult, ALostConnectionIsAnAbandonedRaceAndALoss) {
    StartRaceAsHost();
    // Cuts the link without a leave message. The race then counts both as failed and as lost.
    link->Drop();
    ASSERT_TRUE(RunUntil([&] { return panel->statusRun; }));
    EXPECT_EQ(Modules::failNow, 1);
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_EQ(Message(panel), "YOU\nLOSE");
    // The other device is told that this player left: its win.
    EXPECT_TRUE(RunUntil([&] { return !peer.events.empty() && peer.events.back() == "other left"; }));
}

TEST_F(RaceResult, TheOpponentLeavingBeforeTheStartCountsNothing) {
    // Both players share a room but the start handshake has not run, so there is no race to win or
    // lose.
    HostWithPeer();
    ASSERT_TRUE(peer.client->LeaveRoom());
    ASSERT_TRUE(RunUntil([&] { return !client().InRoom(); }));
    EXPECT_FALSE(panel->statusRun);
    EXPECT_EQ(Modules::winNow + Modules::loseNow + Modules::failNow, 0);
}

TEST_F(RaceResult, TheBannerShowsTheBonusOnlyForAWinWithOne) {
    GameObject* banner = world.CreateObject("Banner");
    world.CreateObject("Shade", banner);
    GameObject* lines = world.CreateObject("Lines", banner);
    Text* labels[3];
    // The labels are, in order of creation, the result, the reason for the bonus and the coins.
    for (Text*& label : labels)
        label = world.CreateObject("Label", lines)->AddComponent<Text>();
    Modules::panelTextEffectWinLose = banner;

    // The first argument is 0 for a win and 1 for a loss.
    Modules::ShowMessageWinLose(0, "WIN 3 TIMES", 1000);
    EXPECT_EQ(labels[0]->text, "YOU WIN");
    EXPECT_EQ(labels[1]->text, "WIN 3 TIMES");
    EXPECT_EQ(labels[2]->text, "+1000 coins");
    EXPECT_TRUE(labels[2]->gameObject().activeSelf());

    // Uses the same banner again, so the bonus lines of the win before have to be switched off,
    // not merely left empty.
    Modules::ShowMessageWinLose(1, "", 0);
    EXPECT_EQ(labels[0]->text, "YOU LOSE");
    EXPECT_FALSE(labels[1]->gameObject().activeSelf());
    EXPECT_FALSE(labels[2]->gameObject().activeSelf());
}

}  // namespace
}  // namespace vantrek
