/*
 * Checks how the rows of the country list become the opponents kept in Modules. One test hands
 * parsed replies straight to FillOpponents; the others call CallStart and run frames until the
 * local server has seen the post and the list request. The results are static lists of scores,
 * names and avatars whose entries belong together by position, so a row kept or dropped must
 * change all of them alike.
 */
#include "game/online/LoadListEnemy.h"

#include <gtest/gtest.h>

#include "game/session/Modules.h"
#include "tests/game/online/OnlineFixture.h"

namespace vantrek {
namespace {

using Scores = std::vector<float>;

class OpponentsTest : public test::OnlineFixture {};

TEST_F(OpponentsTest, TheCountryRowsAtLeastTheBestScoreBestFirstAndNeverThePlayer) {
    struct Case {
        const char* name;
        std::string reply;
        float best;
        Scores scores;
        TextList names;
    };
    // With a best of 5000 the first reply keeps 12000, 9000 and the equal 5000 and drops 4000. The
    // player is told apart by name, picture and score together, and one such row is removed: of
    // two identical "Me" rows one remains.
    const Case cases[] = {
        {"rows above and equal",
         "A;Null;12000\nB;Null;9000\nC;Null;5000\nD;Null;4000",
         5000,
         {12000, 9000, 5000},
         {"A", "B", "C"}},
        {"every row below", "A;Null;400\nB;Null;300", 5000, {}, {}},
        {"the player's own row",
         "A;Null;9000\nMe;http://p/me.png;5000\nC;Null;5000",
         5000,
         {9000, 5000},
         {"A", "C"}},
        {"a namesake with the same score stays",
         "Me;http://p/me.png;5000\nMe;http://p/me.png;5000",
         5000,
         {5000},
         {"Me"}},
        {"a value that is no whole number", "A;Null;9000.5\nB;Null;x\nC;Null;6000", 5000, {6000}, {"C"}},
        {"no rows", "null", 5000, {}, {}},
    };
    for (const Case& c : cases) {
        // The lists are static and outlive a case, so each case starts from empty ones.
        Modules::fbHighScore.clear();
        Modules::fbNameEnemy.clear();
        Modules::fbAvatarEnemy.clear();
        Modules::totalScore = c.best;
        Modules::fbName = "Me";
        Modules::fbLinkAvatar = "http://p/me.png";
        LoadListEnemy::FillOpponents(ScoreClient::ParseList(c.reply));
        EXPECT_EQ(Modules::fbHighScore, c.scores) << c.name;
        EXPECT_EQ(Modules::fbNameEnemy, c.names) << c.name;
        EXPECT_EQ(Modules::fbAvatarEnemy.size(), c.names.size()) << c.name;
    }
}

TEST_F(OpponentsTest, ARefusedPostStillFetchesTheListAndIsTriedAgain) {
    Modules::totalScore = 100;
    // Any reply but "Done" leaves statusPost false, yet the list must still be requested.
    Answer(kPost, "Error");
    Answer(kCountry, "Anna;http://p/anna.png;1200");
    LoadListEnemy* loader = Loader();
    loader->CallStart();
    ASSERT_TRUE(RunUntil([] { return !Modules::fbHighScore.empty(); }));
    EXPECT_FALSE(loader->statusPost);
    EXPECT_EQ(Modules::fbNameEnemy, TextList{"Anna"});
    EXPECT_EQ(Modules::fbAvatarEnemy, TextList{"http://p/anna.png"});
    ASSERT_EQ(Forms(kCountry).size(), 1u);
    // Both names and order of the fields are compared. The country goes out as "Null" here, where
    // the test has saved none.
    EXPECT_EQ(Forms(kCountry)[0], (std::vector<std::pair<std::string, std::string>>{
                                      {"table", "useVantrek"}, {"limit", "30"}, {"country", "Null"}}));

    Answer(kPost, "Done");
    // The wait is measured in the loader's own retry interval; twice that leaves room for the full
    // pause and the answer after it.
    ASSERT_TRUE(RunUntil([loader] { return loader->statusPost; }, 2 * loader->retryPostSeconds));
    // One form from the refused post and one from the retry.
    EXPECT_EQ(Forms(kPost).size(), 2u);
}

TEST_F(OpponentsTest, TheListIsAskedForAsSoonAsThePostIsAnsweredOrAtOnceWithoutADeviceIdentifier) {
    for (const char* id : {"Null", "device-1"}) {
        device->SetUniqueIdentifier(id);
        // The server keeps the requests of both rounds, so a new one shows as growth over this
        // count, not as a fixed number.
        const std::size_t asked = Forms(kCountry).size();
        Loader(std::string("Loader-") + id)->CallStart();
        // In steps of 0.01 s: a list asked for a second after the post's answer would be far too late.
        EXPECT_TRUE(RunUntil([&] { return Forms(kCountry).size() > asked; }, 0.6, 0.01)) << id;
    }
}

TEST_F(OpponentsTest, AResetStartsAFreshList) {
    Modules::fbHighScore = {9000};
    Modules::fbNameEnemy = {"Old"};
    Modules::fbAvatarEnemy = {"Null"};
    // A reply without rows adds nothing, so an entry found later could only be the old one.
    Answer(kCountry, "null");
    LoadListEnemy* loader = Loader();
    loader->CallStart();
    // Checked before a single frame has run: CallStart itself empties the lists, without waiting
    // for the reply.
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    ASSERT_TRUE(RunUntil([this] { return Forms(kCountry).size() == 1; }));
    // The request reaching the server does not mean its reply has been handled; half a second more
    // of frames gives it time to be.
    RunUntil([] { return false; }, 0.5);
    EXPECT_TRUE(Modules::fbHighScore.empty());
}

}  // namespace
}  // namespace vantrek
