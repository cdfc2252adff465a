/*
 * Checks the two halves of the score traffic: reading a list reply into rows, and posting the
 * player's result. The post tests use LoadListEnemy objects as owners, whose postEnded says that
 * the attempt is over and whose statusPost says whether it was accepted. The win, lose and fail
 * counters in Modules are shared by all owners, so the central rule is that a race is taken off
 * once, after the server accepted it. Closing the server's gate holds a post in flight while the
 * test changes that shared state.
 */
#include "game/online/ScoreClient.h"

#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/persistence/SaveLoadData.h"
#include "game/session/Modules.h"
#include "tests/game/online/OnlineFixture.h"

namespace vantrek {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

TEST(ScoreListReply, RowsKeepTheirPlaceInTheReply) {
    struct Case {
        const char* name;
        std::string reply;
        std::vector<int> indexes;
    };
    // An index is the line's place in the reply, not a count of the rows accepted. In "Anna…,
    // blank, Ben…" the blank line uses up 1, so Ben gets 2; a line with too few fields is skipped
    // in the same way.
    const Case cases[] = {
        {"null", "null", {}},
        {"empty", "", {}},
        {"one row", "Anna;Null;1200", {0}},
        {"trailing line feed", "Anna;Null;1200\nBen;Null;900\n", {0, 1}},
        {"blank line inside", "Anna;Null;1200\n\nBen;Null;900", {0, 2}},
        {"short line skipped", "broken\nBen;Null;900", {1}},
        {"extra fields ignored", "Anna;Null;1200;DE;x", {0}},
    };
    for (const Case& c : cases) {
        std::vector<int> indexes;
        for (const ScoreRow& row : ScoreClient::ParseList(c.reply))
            indexes.push_back(row.index);
        EXPECT_EQ(indexes, c.indexes) << c.name;
    }
    const std::vector<ScoreRow> rows = ScoreClient::ParseList("Anna;Null;1200;DE\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Anna");
    EXPECT_EQ(rows[0].picture, "Null");
    // The value stays text; turning it into a number is left to whoever uses the row.
    EXPECT_EQ(rows[0].value, "1200");
}

class ScorePostTest : public test::OnlineFixture {
  protected:
    // Starts a post from a fresh owner and runs until it is answered.
    LoadListEnemy* PostOnce() {
        // A number in the name gives every owner an object of its own, with postEnded and
        // statusPost not yet touched by an earlier post.
        LoadListEnemy* owner = Loader("Owner" + std::to_string(++owners));
        owner->PostScore();
        EXPECT_TRUE(RunUntil([owner] { return owner->postEnded; }));
        return owner;
    }

    int owners = 0;
};

TEST_F(ScorePostTest, SendsTheFormInItsOrderWithTheSavedCountry) {
    // Posted rounded to a whole number: 1234.6 becomes "1235".
    Modules::totalScore = 1234.6f;
    Modules::fbName = "Anna";
    // An empty picture link is sent as "Null", so the field is never blank.
    Modules::fbLinkAvatar = "";
    Modules::winNow = 2;
    Modules::loseNow = 1;
    SaveLoadData::SaveData("CodeCountry", "VN", true);
    PostOnce();
    ASSERT_EQ(Forms(kPost).size(), 1u);
    // The order counts, also for the tests below, which pick fields by position: 4 is the score, 6
    // the wins and 7 the losses.
    EXPECT_EQ(Forms(kPost)[0], (Fields{{"table", "useVantrek"},
                                       {"idUser", deviceIdentifier},
                                       {"name", "Anna"},
                                       {"avatar", "Null"},
                                       {"score", "1235"},
                                       {"country", "VN"},
                                       {"win", "2"},
                                       {"lose", "1"},
                                       {"fail", "0"}}));
}

TEST_F(ScorePostTest, ABestBeyondAnIntIsPostedWholeAndTheLargestIsCappedNeverWrapped) {
    // The first two are beyond a 32-bit int, whose largest value is 2147483647. 1e20 is beyond 64
    // bits as well and is held at 9223372036854775807.
    const std::pair<float, const char*> cases[] = {
        {2147483648.0f, "2147483648"},
        {3e9f, "3000000000"},
        {1e20f, "9223372036854775807"},
    };
    for (const auto& [best, sent] : cases) {
        Modules::totalScore = best;
        PostOnce();
        EXPECT_EQ(Forms(kPost).back()[4], (std::pair<std::string, std::string>{"score", sent})) << sent;
    }
}

TEST_F(ScorePostTest, OnlyAnExactDoneIsAcceptedAndTakesTheCountersOff) {
    struct Case {
        const char* name;
        std::string reply;
        int status;
        bool accepted;
    };
    const Case cases[] = {
        {"Done", "Done", 200, true},
        {"Done and a line feed", "Done\n", 200, false},
        {"empty", "", 200, false},
        {"an error page", "Done", 500, false},
    };
    for (const Case& c : cases) {
        // Set again for each case, since an accepted post brings them to 0.
        Modules::winNow = 3;
        Modules::failNow = 1;
        // The last case has the right text with status 500, so the body alone must not be enough.
        Answer(kPost, c.reply, c.status);
        LoadListEnemy* owner = PostOnce();
        EXPECT_EQ(owner->statusPost, c.accepted) << c.name;
        EXPECT_EQ(Modules::winNow, c.accepted ? 0 : 3) << c.name;
        EXPECT_EQ(Modules::failNow, c.accepted ? 0 : 1) << c.name;
    }
}

TEST_F(ScorePostTest, ARaceEndedDuringThePostIsKeptForTheNextAndStored) {
    Modules::winNow = 2;
    server.CloseGate();
    LoadListEnemy* owner = Loader();
    owner->PostScore();
    // Once the server has the request, the form is fixed with 2 wins; a race added now cannot be
    // part of it.
    ASSERT_TRUE(RunUntil([this] { return server.requests().size() == 1; }));
    Modules::winNow += 1;
    server.OpenGate();
    ASSERT_TRUE(RunUntil([owner] { return owner->postEnded; }));
    EXPECT_TRUE(owner->statusPost);
    // The accepted post takes off the 2 it sent, not the whole counter: 3 - 2 = 1. Setting it to 0
    // would lose the race that ended meanwhile.
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveWinNow", true), "1");
    PostOnce();
    EXPECT_EQ(Forms(kPost).back()[6], (std::pair<std::string, std::string>{"win", "1"}));
}

TEST_F(ScorePostTest, OnePostIsOnTheWayAtATimeAndNoRaceIsSentTwice) {
    Modules::winNow = 2;
    server.CloseGate();
    LoadListEnemy* page = Loader("Page");
    LoadListEnemy* loader = Loader("Loader");
    page->PostScore();
    loader->PostScore();
    // Gives the second post a full second of frames in which it could wrongly go out.
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(server.requests().size(), 1u) << "the second post waits";
    server.OpenGate();
    ASSERT_TRUE(RunUntil([&] { return page->postEnded && loader->postEnded; }));
    const auto forms = Forms(kPost);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0][6].second, "2");
    // The second form is filled in after the first post was settled, so it carries 0 and not the
    // same 2 wins again.
    EXPECT_EQ(forms[1][6].second, "0");
    EXPECT_EQ(Modules::winNow, 0);
}

TEST_F(ScorePostTest, APostWhoseScreenClosedIsStillSettled) {
    Modules::loseNow = 4;
    server.CloseGate();
    LoadListEnemy* page = Loader("Page");
    page->PostScore();
    ASSERT_TRUE(RunUntil([this] { return server.requests().size() == 1; }));
    // Closes the screen while its post is in flight; taking the counters off must not depend on
    // the owner still being active.
    page->gameObject().SetActive(false);
    server.OpenGate();
    // This post has to wait for the earlier one, so its form shows whether that one was settled.
    LoadListEnemy* next = PostOnce();
    EXPECT_TRUE(next->statusPost);
    EXPECT_EQ(Forms(kPost).back()[7].second, "0") << "the closed screen's post was counted";
    EXPECT_EQ(Modules::loseNow, 0);
}

TEST_F(ScorePostTest, ADeviceWithoutIdentifierNeverPosts) {
    device->SetUniqueIdentifier("Null");
    LoadListEnemy* owner = PostOnce();
    // Counts as done although nothing was sent, so there is nothing to retry.
    EXPECT_TRUE(owner->statusPost);
    EXPECT_TRUE(Forms(kPost).empty());
}

// A web client that gives up on a transfer after one second.
class ScorePostTimeoutTest : public test::OnlineFixture {
  protected:
    ScorePostTimeoutTest() : OnlineFixture(std::chrono::seconds(1)) {}
};

TEST_F(ScorePostTimeoutTest, AServerThatNeverAnswersEndsAsAFailureAfterTheTimeOut) {
    Modules::winNow = 1;
    server.CloseGate();
    LoadListEnemy* owner = Loader();
    owner->PostScore();
    // 400 s of game time are 8000 frames and at least 16 s of real waiting. The default of 10 s
    // could be over after 0.4 s, before the client's one-second limit.
    EXPECT_TRUE(RunUntil([owner] { return owner->postEnded; }, 400));
    EXPECT_FALSE(owner->statusPost);
    // A post that failed leaves the win in place for the next one.
    EXPECT_EQ(Modules::winNow, 1);
    // Lets the held request go before the fixture stops the server.
    server.OpenGate();
}

}  // namespace
}  // namespace vantrek
