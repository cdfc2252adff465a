// The endpoints as the game calls them, end to end against the real server on loopback.
#include <gtest/gtest.h>

#include <chrono>

#include "server/score/OfferCatalogue.h"
#include "tests/server/score/ScoreBackends.h"
#include "tests/support/ScoreServerProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {
namespace {

// Every test here runs once per backend, each time with a new server process and an empty
// database. The members are destroyed in reverse order, so the server is gone before its folder is
// removed.
class ScoreContract : public testing::TestWithParam<std::string> {
  protected:
    // The client comes second because it needs the port of the running server. Both are optional
    // so that they can be built here, once the test's parameter is known.
    void SetUp() override {
        server.emplace(folder.path(), FreshScoreDatabase(GetParam(), folder.path()));
        client.emplace(server->port());
    }

    // Returns the body alone; "Done" is the answer to a post that was stored.
    std::string PostReply(const GamePost& post) { return client->Post(kPostPath, post.Body()).body; }
    // `extra` is appended as it is, so it has to begin with '&'.
    std::string List(const char* path, const std::string& extra = "") {
        return client->Post(path, "table=useVantrek&limit=30" + extra).body;
    }

    TempDirectory folder;
    std::optional<ScoreServerProcess> server;
    std::optional<ScoreClient> client;
};

// A list without rows is the word null, not an empty body.
TEST_P(ScoreContract, ListsOfAServerWithoutPlayersAreNull) {
    EXPECT_EQ(List(kWorldPath), "null");
    EXPECT_EQ(List(kCountryPath, "&country=FR"), "null");
    EXPECT_EQ(List(kMultiplayerPath), "null");
}

TEST_P(ScoreContract, WorldListHoldsEachPlayerOnceBestFirstUpToTheLimit) {
    ASSERT_EQ(PostReply({.idUser = "anna", .score = 1200, .name = "Anna"}), "Done");
    ASSERT_EQ(
        PostReply({.idUser = "ben", .score = 3000, .name = "Ben", .avatar = "https://pics.example/ben.png"}),
        "Done");
    ASSERT_EQ(PostReply({.idUser = "cleo", .score = 50, .name = "Cleo"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "anna", .score = 1500, .name = "Anna"}), "Done");

    // Anna posted twice but has one row, with 1500 in place of 1200. A player without a picture
    // gets "Null" in that field, so each row keeps three fields.
    EXPECT_EQ(List(kWorldPath), "Ben;https://pics.example/ben.png;3000\nAnna;Null;1500\nCleo;Null;50");
    EXPECT_EQ(client->Post(kWorldPath, "table=useVantrek&limit=2").body,
              "Ben;https://pics.example/ben.png;3000\nAnna;Null;1500");
}

// Reading the lists before each post gives the server a chance to keep an old answer, which must
// not be served once "Done" was sent. Each post adds one win, so after the score of 300 the
// multiplayer list shows 300 / 100 = 3.
TEST_P(ScoreContract, AListReadBeforeAPostNeverHidesItAfterDone) {
    for (int score : {100, 200, 300}) {
        EXPECT_EQ(List(kWorldPath).find(std::to_string(score)), std::string::npos);
        ASSERT_EQ(PostReply({.idUser = "anna", .score = score, .win = 1, .name = "Anna"}), "Done");
        EXPECT_EQ(List(kWorldPath), "Anna;Null;" + std::to_string(score));
        EXPECT_EQ(List(kMultiplayerPath), "Anna;Null;" + std::to_string(score / 100));
    }
}

TEST_P(ScoreContract, ALowerPostKeepsTheBestScoreAndEqualScoresKeepWhoReachedThemFirst) {
    ASSERT_EQ(PostReply({.idUser = "anna", .score = 1200, .name = "Anna"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "ben", .score = 1200, .name = "Ben"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "anna", .score = 700, .name = "Anna"}), "Done");
    // Anna's 700 neither lowers her 1200 nor counts as reaching it anew, so she stays ahead of
    // Ben, who got there second.
    EXPECT_EQ(List(kWorldPath), "Anna;Null;1200\nBen;Null;1200");
}

// Wins and losses are sums over all posts: Anna has 2 + 1 = 3 wins and 3 + 0 = 3 losses.
TEST_P(ScoreContract, RaceCountersAddUpAndRankByWinsThenFewerLosses) {
    ASSERT_EQ(PostReply({.idUser = "anna", .score = 10, .win = 2, .lose = 3, .name = "Anna"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "anna", .score = 10, .win = 1, .lose = 0, .fail = 1, .name = "Anna"}),
              "Done");
    ASSERT_EQ(PostReply({.idUser = "ben", .score = 10, .win = 3, .lose = 1, .name = "Ben"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "cleo", .score = 10, .win = 5, .name = "Cleo"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "dan", .score = 9000, .name = "Dan"}), "Done");  // never raced
    // One fail is enough to be listed, with 0 wins, while Dan is left out despite his high score
    // because all three of his counters are zero.
    ASSERT_EQ(PostReply({.idUser = "eve", .score = 10, .fail = 1, .name = "Eve"}), "Done");

    // Anna and Ben have 3 wins each; Ben lost once, Anna three times.
    EXPECT_EQ(List(kMultiplayerPath), "Cleo;Null;5\nBen;Null;3\nAnna;Null;3\nEve;Null;0");
}

TEST_P(ScoreContract, CountryListHoldsOnlyThatCountry) {
    ASSERT_EQ(PostReply({.idUser = "anna", .score = 100, .country = "FR", .name = "Anna"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "ben", .score = 900, .country = "DE", .name = "Ben"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "cleo", .score = 500, .country = "fr", .name = "Cleo"}), "Done");
    ASSERT_EQ(PostReply({.idUser = "dan", .score = 700, .name = "Dan"}), "Done");

    // Cleo posted "fr" and still appears under FR, so the case of the code does not matter.
    EXPECT_EQ(List(kCountryPath, "&country=FR"), "Cleo;Null;500\nAnna;Null;100");
    EXPECT_EQ(List(kCountryPath, "&country=DE"), "Ben;Null;900");
    EXPECT_EQ(List(kCountryPath, "&country=VN"), "null");
    // Players whose country is unknown make no list of their own.
    EXPECT_EQ(List(kCountryPath, "&country=Null"), "null");
}

// If the separators in the name were kept, its second line would read as another player with 99999
// points. In names ';' and line breaks are dropped; in pictures ';' becomes %3B, which keeps the
// address usable, and line breaks are dropped.
TEST_P(ScoreContract, SeparatorsInNamesAndPicturesNeverSplitOtherPlayersRows) {
    ASSERT_EQ(PostReply({.idUser = "mallory",
                         .score = 500,
                         .name = "Mal;lory\nEvil;Null;99999",
                         .avatar = "https://pics.example/a;b\r\nc.png"}),
              "Done");
    ASSERT_EQ(PostReply({.idUser = "anna", .score = 100, .name = "Anna"}), "Done");
    EXPECT_EQ(List(kWorldPath), "MalloryEvilNull99999;https://pics.example/a%3Bbc.png;500\nAnna;Null;100");
}

TEST_P(ScoreContract, MissionAndChallengeAreTheDaysCatalogueOffers) {
    // Read before the requests, so if midnight passes in between, the answers can only belong to
    // the following day.
    int64_t today = score::CalendarDay(std::chrono::system_clock::now());
    std::string mission = client->Post(kMissionsPath, "table=MissionsKezo").body;
    std::string challenge = client->Post(kChallengePath, "table=ChallengeKezo").body;
    // The day may turn between the request and this line; either day's offer is right then.
    EXPECT_TRUE(mission == score::OfferOfDay(score::SeedMissions(), score::IsValidMission, today) ||
                mission == score::OfferOfDay(score::SeedMissions(), score::IsValidMission, today + 1))
        << mission;
    EXPECT_TRUE(challenge == score::OfferOfDay(score::SeedChallenges(), score::IsValidChallenge, today) ||
                challenge == score::OfferOfDay(score::SeedChallenges(), score::IsValidChallenge, today + 1))
        << challenge;
}

TEST_P(ScoreContract, ConnectionsAreKeptAliveAcrossRequests) {
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(PostReply({.idUser = "anna", .score = i}), "Done");
    // The best of the scores 0 to 19 remains, and a player who gave no name is listed as "Null".
    EXPECT_EQ(List(kWorldPath), "Null;Null;19");
    // All 21 requests, the list included, went over the same connection.
    EXPECT_EQ(client->connections(), 1);
}

TEST_P(ScoreContract, HealthSaysTheDatabaseAnswers) {
    HttpReply health = client->Get("/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, R"({"status":"ok"})");
    EXPECT_EQ(health.headers["content-type"], "application/json");
}

// `what` only labels a failure; the other fields are the request and the exact answer expected.
struct Refusal {
    const char* what;
    std::string method;
    std::string path;
    std::string body;
    int status;
    std::string reply;
};

TEST_P(ScoreContract, RequestsOutsideTheContractAreRefusedWithAClearStatus) {
    // Bodies are compared word for word, so changing a message in the server means changing it
    // here. 101 is the first limit above the range. The last body also lacks most fields, yet the
    // answer is about its size, so the size is checked before the fields.
    const Refusal refusals[] = {
        {"unknown path", "POST", "/vantrek/Other.php", "table=useVantrek", 404, "not found"},
        {"a list read by GET", "GET", kWorldPath, "", 405, "method not allowed"},
        {"not a form", "POST", kWorldPath, "table=%zz", 400, "bad request: the body is not a web form"},
        {"unknown table", "POST", kWorldPath, "table=other&limit=30", 400, "bad request: unknown table"},
        {"limit too high", "POST", kWorldPath, "table=useVantrek&limit=101", 400,
         "bad request: limit must be a whole number from 1 to 100"},
        {"post without score", "POST", kPostPath,
         "table=useVantrek&idUser=a&name=A&avatar=Null&country=FR&win=0&lose=0&fail=0", 400,
         "bad request: missing field score"},
        {"mission of another table", "POST", kMissionsPath, "table=ChallengeKezo", 400,
         "bad request: unknown table"},
        {"body over the limit", "POST", kPostPath, "table=useVantrek&name=" + std::string(9000, 'x'), 413,
         "request too large"},
    };
    for (const Refusal& refusal : refusals) {
        HttpReply reply =
            refusal.method == "GET" ? client->Get(refusal.path) : client->Post(refusal.path, refusal.body);
        EXPECT_EQ(reply.status, refusal.status) << refusal.what;
        EXPECT_EQ(reply.body, refusal.reply) << refusal.what;
    }
    // A refusal of the method also says which one is accepted.
    EXPECT_EQ(client->Get(kWorldPath).headers["allow"], "POST");
    // None of the refused requests left a player behind.
    EXPECT_EQ(List(kWorldPath), "null");
}

TEST_P(ScoreContract, DeviceIdentifiersStayOutOfTheAccessLog) {
    ASSERT_EQ(PostReply({.idUser = "f00dfacecafe0123456789abcdef0123", .score = 5}), "Done");
    // The server is ended first, so that the log is complete when it is read; 0 means that it
    // stopped in good order.
    ASSERT_EQ(server->Terminate(), 0);
    std::string log = server->AccessLog();
    EXPECT_EQ(log.find("f00dfacecafe0123456789abcdef0123"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("path":"/vantrek/PostScoreVantrek.php")"), std::string::npos) << log;
    // The log still has a device field, but its value must not contain the identifier that was
    // posted.
    EXPECT_NE(log.find(R"("device":")"), std::string::npos) << log;
}

// Runs each TEST_P above once for every name from ScoreBackends, with that name at the end of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ScoreContract, testing::ValuesIn(ScoreBackends()), BackendName);

// Separate from ScoreContract because the base path is an argument at the server's start, and that
// fixture starts its server without one.
class ScoreBasePath : public testing::Test {
  protected:
    TempDirectory folder;
};

TEST_F(ScoreBasePath, EndpointsMoveUnderTheConfiguredBase) {
    ScoreServerProcess server(folder.path(), (folder.path() / "s.sqlite").string(), {"--base", "/games"});
    ScoreClient client(server.port());
    EXPECT_EQ(client.Post(std::string("/games") + kWorldPath, "table=useVantrek&limit=30").body, "null");
    // The base replaces the old paths instead of adding to them, so the plain path is now unknown.
    // The health check moves along with the lists.
    EXPECT_EQ(client.Post(kWorldPath, "table=useVantrek&limit=30").status, 404);
    EXPECT_EQ(client.Get("/games/health").status, 200);
}

}  // namespace
}  // namespace vantrek::test
