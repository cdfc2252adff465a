/*
 * Runs the game in the simulator against a score server process to check that scores and race
 * results are posted, kept and listed. A test builds a Script, marks the lines whose answers it
 * needs, and lets Play run it as a given device; Value then fetches the marked answers. Rivals are
 * posted straight to the server before the game starts. The server lives as long as the fixture,
 * so several Play calls in one test meet the same rankings.
 */
#include <gtest/gtest.h>

#include "tests/support/RefusingPort.h"
#include "tests/support/ScoreServerProcess.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

using test::ScoreServerProcess;

const std::string kPage = "/ContainAchievement/MainCamera#PageAchievement";
// Ends in a slash so that a tab's name can be added directly.
const std::string kLists = "/ContainAchievement/Canvas/Lists/";

// A script of simulator lines; `Mark` remembers the answer of the line just added.
struct Script {
    std::vector<std::string> lines;

    // Hands back the same script, so calls can be chained and still add to one list of lines.
    Script& Add(const std::string& line) {
        lines.push_back(line);
        return *this;
    }
    // A line and its answer share the same index. Call it after at least one Add: with no lines,
    // the unsigned subtraction would wrap round to a huge number.
    std::size_t Mark() const { return lines.size() - 1; }
    Script& Get(const std::string& path) { return Add(R"({"op":"get","path":")" + path + R"("})"); }
    // The value is raw JSON: 2 for a number, but a text must bring its own quotes, as in
    // R"("over")".
    Script& Set(const std::string& path, const std::string& value) {
        return Add(R"({"op":"set","path":")" + path + R"(","value":)" + value + "}");
    }
    // Waits until the value at the path equals the given JSON; the timeout is a whole number of
    // seconds.
    Script& Until(const std::string& path, const std::string& value, int seconds = 60) {
        return Add(R"({"op":"until","path":")" + path + R"(","equals":)" + value + R"(,"timeout":)" +
                   std::to_string(seconds) + "}");
    }
    // The first row's label of a tab's list panel.
    Script& FirstRow(const std::string& tab, const std::string& label) {
        // The tab's name appears twice in the path: World with Score gives
        // World/ListTempWorld/Viewport/Content/Item/Score#Text.text below kLists.
        return Get(kLists + tab + "/ListTemp" + tab + "/Viewport/Content/Item/" + label + "#Text.text");
    }
    // A run that ends with `score` and the pages that follow it, up to the leaderboard with its lists.
    Script& RunEndingWith(long long score) {
        // The score is set only after the game has reached "play", and the status becomes "over"
        // before HandleGameOver is called, so the call meets a run that has ended.
        Add(R"({"op":"click","path":"/Canvas/Menu/TapArea"})");
        Until("Modules.statusGame", R"("play")", 10);
        // The score is a long long from the parameter to the text, so a value beyond an int
        // reaches the game whole.
        Set("Modules.scorePlayer", std::to_string(score));
        Set("Modules.statusGame", R"("over")");
        Add(R"({"op":"call","static":"Modules","method":"HandleGameOver"})");
        return *this;
    }
    Script& LeaderboardLists() {
        // The device's own post has to end first; then the page's field must name the World panel,
        // since rows read before that might not be there yet.
        Until(kPage + ".postEnded", "true");
        return Until(kPage + ".panelTopWorld", R"(")" + kLists + R"(World/ListTempWorld")");
    }
    Script& SetCountry(const std::string& code) {
        // Stores the country through the game's own save method. The tests call it before the
        // lists are loaded, because the country decides who is in them.
        return Add(R"({"op":"call","static":"SaveLoadData","method":"SaveData","args":["CodeCountry",")" +
                   code + R"(",true]})");
    }
};

// The game in the simulator against the real score server on loopback, each device in a folder of its
// own.
class ScoresScenario : public testing::Test {
  protected:
    // Plays the script as one device. The device id tells the server who is playing, while the
    // folder holds what the game saves locally, so the two can be varied apart: the same device
    // with another folder is a fresh installation of a known player. With no folder given, the
    // device's name is used, and a second call finds the first one's saved data.
    test::SimRun Play(const std::string& device, const Script& script, const std::string& folder = "") {
        const std::filesystem::path data = folders.path() / (folder.empty() ? device : folder);
        std::filesystem::create_directories(data);
        test::SimRun run = test::RunSimulator(
            script.lines, {"--device-id", device, "--data-dir", data.string(), "--set",
                           "scoreServerBase=http://127.0.0.1:" + std::to_string(server.port())});
        // On a mismatch the simulator's error output is shown, which helps when it stopped before
        // the end of the script.
        EXPECT_EQ(run.answers.size(), script.lines.size()) << run.standardError;
        for (std::size_t i = 0; i < run.answers.size(); ++i)
            EXPECT_TRUE(run.answers[i].value("ok", false))
                << script.lines[i] << " -> " << run.answers[i].dump();
        return run;
    }

    // Gives null for a line that was not answered or has no value, so a run cut short fails in the
    // comparison instead of reading past the end.
    static Json Value(const test::SimRun& run, std::size_t line) {
        return line < run.answers.size() ? run.answers[line].value("value", Json()) : Json();
    }

    // Must stay above the server: members are built in order and destroyed in reverse, so the
    // folder exists before the server opens its database there and outlives it.
    test::TempDirectory folders;
    ScoreServerProcess server{folders.path(), (folders.path() / "scores.sqlite").string()};
};

TEST_F(ScoresScenario, ARunsBestIsPostedAndShownFirstAndALowerPostDoesNotLowerIt) {
    Script first;
    // A new installation has a lower best, so 4321 is a record and the high score page comes
    // before the leaderboard; the click on its background below moves on.
    first.Add(R"({"op":"boot"})").RunEndingWith(4321);
    first.Add(R"({"op":"active","path":"/ContainHighScore"})");
    const std::size_t highScorePage = first.Mark();
    first.Add(R"({"op":"click","path":"/ContainHighScore/Canvas/Background"})").LeaderboardLists();
    first.FirstRow("World", "Index");
    const std::size_t rank = first.Mark();
    first.FirstRow("World", "Score");
    const std::size_t score = first.Mark();
    first.Add(R"({"op":"children","path":")" + kLists + R"(World/ListTempWorld/Viewport/Content"})");
    const std::size_t rows = first.Mark();
    const test::SimRun run = Play("device-anna", first);
    EXPECT_EQ(Value(run, highScorePage), true);
    EXPECT_EQ(Value(run, rank), "1");
    EXPECT_EQ(Value(run, score), "4321");
    EXPECT_EQ(Value(run, rows).size(), 1u) << "one row a device";

    // The same device from a fresh installation: its best there is the first one (100), posted at the
    // menu; the server keeps 4321.
    Script again;
    again.Add(R"({"op":"boot"})").Add(R"({"op":"click","path":"/Canvas/Menu/Buttons/ButtonTopRun"})");
    // The first row's score is the last line added, so Mark can be called later, when the answer
    // is read.
    again.LeaderboardLists().FirstRow("World", "Score");
    // The same device id with another folder: the game has forgotten 4321, but the server has not.
    const test::SimRun later = Play("device-anna", again, "anna-again");
    EXPECT_EQ(Value(later, again.Mark()), "4321");
}

TEST_F(ScoresScenario, ABestBeyondAnIntIsPostedListedAndSavedWhole) {
    Script first;
    // 3,000,000,000 is above 2,147,483,647, the largest 32-bit int, so a narrowing anywhere on the
    // way from the game to the server and back would show.
    first.Add(R"({"op":"boot"})").RunEndingWith(3'000'000'000);
    first.Add(R"({"op":"click","path":"/ContainHighScore/Canvas/Background"})").LeaderboardLists();
    first.Get(kPage + ".statusPost");
    const std::size_t accepted = first.Mark();
    first.FirstRow("World", "Score");
    const std::size_t listed = first.Mark();
    const test::SimRun run = Play("device-far", first);
    EXPECT_EQ(Value(run, accepted), true);
    EXPECT_EQ(Value(run, listed), "3000000000");

    // Uses the device's own folder again and plays no run, so the best it reads can only come from
    // the saved data.
    Script again;
    again.Add(R"({"op":"boot"})").Get("Modules.totalScore");
    const test::SimRun later = Play("device-far", again);
    // A double holds 3,000,000,000 exactly, so the comparison needs no tolerance.
    EXPECT_EQ(Value(later, again.Mark()).get<double>(), 3e9) << "the next launch reads the best back";
}

TEST_F(ScoresScenario, RaceCountersStayUntilAPostIsAcceptedAndAreSentThen) {
    // A port that refuses connections makes the first post fail while the score server itself
    // keeps running.
    test::RefusingPort dead;
    Script script;
    script.Add(R"({"op":"boot"})")
        .Set("Modules.winNow", "2")
        .Set("Modules.linkPost", R"(")" + dead.Url("/x") + R"(")");
    script.Add(R"({"op":"click","path":"/Canvas/Menu/Buttons/ButtonTopRun"})")
        .Until(kPage + ".postEnded", "true");
    // The post has ended but was not accepted, so both wins must still be waiting in winNow.
    script.Get(kPage + ".statusPost");
    const std::size_t refused = script.Mark();
    script.Get("Modules.winNow");
    const std::size_t kept = script.Mark();
    // Only the address is put right; the script does nothing to start another post, so winNow
    // reaches 0 only if the page tries again by itself.
    script.Set("Modules.linkPost",
               R"("http://127.0.0.1:)" + std::to_string(server.port()) + R"(/vantrek/PostScoreVantrek.php")");
    script.Until("Modules.winNow", "0", 60);
    script.Until(kPage + ".panelTopMultiplayer", R"(")" + kLists + R"(Multiplayer/ListTempMultiplayer")");
    script.FirstRow("Multiplayer", "Score");
    const test::SimRun run = Play("device-racer", script);
    EXPECT_EQ(Value(run, refused), false);
    EXPECT_EQ(Value(run, kept), 2);
    // The ranking shows 2 and not 4, so the refused attempt left no trace on the server.
    EXPECT_EQ(Value(run, script.Mark()), "2") << "the server counted the two wins once";
}

TEST_F(ScoresScenario, OpponentsAreTheCountrysPlayersAboveTheBestAndTheLastIsTheNextTarget) {
    test::ScoreClient rivals(server.port());
    struct Rival {
        const char* id;
        const char* name;
        int score;
        const char* country;
    };
    // With the player in the US and a best of 5000, Anna, Ben and Cleo are expected. Dan's 4000 is
    // too low, and Eli's 20000 belongs to another country. Cleo's 5000 equals the best, so a tie
    // still counts as an opponent.
    for (const Rival& r :
         {Rival{"r1", "Anna", 12000, "US"}, Rival{"r2", "Ben", 9000, "US"}, Rival{"r3", "Cleo", 5000, "US"},
          Rival{"r4", "Dan", 4000, "US"}, Rival{"r5", "Eli", 20000, "VN"}})
        ASSERT_EQ(
            rivals
                .Post(score::paths::kPostPath,
                      score::GamePost{.idUser = r.id, .score = r.score, .country = r.country, .name = r.name}
                          .Body())
                .body,
            "Done");

    Script script;
    // Country and best are set before the list is asked for, because the choice of opponents
    // depends on both.
    script.Add(R"({"op":"boot"})").SetCountry("US").Set("Modules.totalScore", "5000");
    script.Add(R"({"op":"call","path":"/ListResources","component":"LoadListEnemy","method":"CallStart"})");
    // The whole array must match, so the order, from the highest score down, is checked as well.
    script.Until("Modules.fbNameEnemy", R"(["Anna","Ben","Cleo"])");
    script.Get("Modules.fbHighScore");
    const std::size_t scores = script.Mark();
    script.Add(R"({"op":"click","path":"/Canvas/Menu/TapArea"})")
        .Until("Modules.statusGame", R"("play")", 10);
    // The target is the last opponent in the list, the nearest one to beat: Cleo with 5000.
    script.Until("Modules.totalScoreNow", "5000", 10);
    script.Get("/Canvas/Play/HighScoreNow/TextHighScore#Text.text");
    const std::size_t target = script.Mark();
    const test::SimRun run = Play("device-me", script);
    // The 5000 in this list is Cleo's.
    EXPECT_EQ(Value(run, scores), (Json{12000.0, 9000.0, 5000.0})) << "the player's own 5000 is no opponent";
    // The play screen writes the name in capitals.
    EXPECT_EQ(Value(run, target), "CLEO");

    // Another country's list leaves the player out.
    Script other;
    // Eli is the only rival posted for VN; this device joins him through the post it makes when
    // the leaderboard opens.
    other.Add(R"({"op":"boot"})").SetCountry("VN");
    other.Add(R"({"op":"click","path":"/Canvas/Menu/Buttons/ButtonTopRun"})").LeaderboardLists();
    other.Until(kPage + ".panelTopCountry", R"(")" + kLists + R"(Country/ListTempCountry")");
    other.Add(R"({"op":"children","path":")" + kLists + R"(Country/ListTempCountry/Viewport/Content"})");
    const std::size_t rows = other.Mark();
    other.FirstRow("Country", "Name");
    const test::SimRun vn = Play("device-vn", other);
    EXPECT_EQ(Value(vn, rows).size(), 2u) << "Eli and this player, not the US players";
    EXPECT_EQ(Value(vn, other.Mark()), "Eli");
}

// The race lobby's ranking tab posts the races not yet sent, then shows the server's multiplayer ranking.
TEST_F(ScoresScenario, TheLobbysRankingTabSendsTheRacesNotYetPostedAndShowsTheMultiplayerRanking) {
    test::ScoreClient rivals(server.port());
    struct Rival {
        const char* id;
        const char* name;
        int win, lose;
    };
    // All three have the same score of 10, so only their races can put them in order. With the
    // player's 2 wins, the wins are 5, 3, 2 and 1.
    for (const Rival& r : {Rival{"r1", "Anna", 5, 0}, Rival{"r2", "Ben", 1, 0}, Rival{"r3", "Cleo", 3, 4}})
        ASSERT_EQ(rivals
                      .Post(score::paths::kPostPath,
                            score::GamePost{
                                .idUser = r.id, .score = 10, .win = r.win, .lose = r.lose, .name = r.name}
                                .Body())
                      .body,
                  "Done");

    const std::string lobby = "/Canvas/NetworkBox";
    // This panel is spelt ListTempMultiPlayer with a capital P, unlike the leaderboard's
    // ListTempMultiplayer; the paths must match exactly.
    const std::string panel = lobby + "/Box/PanelRanking/ContentFullB/ListTempMultiPlayer";
    const std::string rows = panel + "/Viewport/Content";
    Script script;
    // The two wins are set but not yet posted, so the ranking can count them only if opening the
    // tab sends them.
    script.Add(R"({"op":"boot"})").Set("Modules.fbName", R"("Me")").Set("Modules.winNow", "2");
    // The 30 frames after this click and the next give the lobby's boxes time to appear before
    // something in them is clicked.
    script.Add(R"({"op":"click","path":"/Canvas/Menu/Buttons/ButtonOnline"})")
        .Add(R"({"op":"frames","n":30})");
    script.Add(R"({"op":"click","path":"/Canvas/OnlineChoice/Box/ButtonLobby"})")
        .Add(R"({"op":"frames","n":30})");
    script.Add(R"({"op":"click","path":")" + lobby + R"(/Box/TitleBar/TabRanking"})");
    // The field names the panel once the ranking is there; the questions below would come too
    // early without this wait.
    script.Until(lobby + "#MessageNetwork.panelTopMultiPlayer", R"(")" + panel + R"(")");
    script.Get("Modules.winNow");
    const std::size_t unsent = script.Mark();
    script.Add(R"({"op":"active","path":")" + lobby + R"(/Box/PanelRanking/LoadingTextB"})");
    const std::size_t loading = script.Mark();
    script.Add(R"({"op":"active","path":")" + panel + R"("})");
    const std::size_t shown = script.Mark();
    script.Add(R"({"op":"children","path":")" + rows + R"("})");
    const std::size_t count = script.Mark();
    script.Get(rows + "/Item/Name#Text.text");
    const std::size_t firstName = script.Mark();
    script.Get(rows + "/Item/Score#Text.text");
    const std::size_t firstWins = script.Mark();
    const test::SimRun run = Play("device-lobby", script);
    EXPECT_EQ(Value(run, unsent), 0) << "the two wins went with the ranking tab's post";
    // The loading text must have made way for the list.
    EXPECT_EQ(Value(run, loading), false);
    EXPECT_EQ(Value(run, shown), true);
    EXPECT_EQ(Value(run, count).size(), 4u) << "the three rivals and this player, whose post went first";
    EXPECT_EQ(Value(run, firstName), "Anna");
    // The Score label of this ranking holds races won, 5 for Anna, and not her score of 10.
    EXPECT_EQ(Value(run, firstWins), "5");
}

TEST_F(ScoresScenario, TheBackKeyOnTheLeaderboardGoesHomeAndOpensNothingElse) {
    // The leaderboard is checked as open before the key is pressed; otherwise a page that had
    // failed to open would pass for one that was closed.
    Script script;
    script.Add(R"({"op":"boot"})").Add(R"({"op":"click","path":"/Canvas/Menu/Buttons/ButtonTopRun"})");
    script.Add(R"({"op":"active","path":"/ContainAchievement"})");
    const std::size_t opened = script.Mark();
    script.Add(R"({"op":"key","code":27})").Add(R"({"op":"active","path":"/ContainAchievement"})");
    const std::size_t closed = script.Mark();
    // One press of the key must not act twice, closing the leaderboard and then opening the
    // settings from the menu that comes back.
    script.Add(R"({"op":"active","path":"/Canvas/Setting"})");
    const std::size_t settings = script.Mark();
    const test::SimRun run = Play("device-back", script);
    EXPECT_EQ(Value(run, opened), true);
    EXPECT_EQ(Value(run, closed), false);
    EXPECT_EQ(Value(run, settings), false) << "the menu's own back key waits until the menu is shown";
}

}  // namespace
}  // namespace vantrek
