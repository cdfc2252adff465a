/*
 * Follows the result page after a finished run: the score that counts up, the run's coins and the
 * offer to double them. EndARun adds the lines that start a run, fix its numbers and end it; each
 * test adds its own clicks and named questions around that. The answers can be read by name once
 * Run has played the whole script.
 */
#include <gtest/gtest.h>

#include "tests/support/SimScript.h"

namespace vantrek {
namespace {

using test::Get;
using test::SimScript;

std::string Click(const std::string& path) {
    return R"({"op":"click","path":")" + path + R"("})";
}

// Stops at the object, without a property, because the tests read its text, font size and colour;
// the two paths below already name the one property they need.
constexpr const char* kScore = "/ContainAchievement/Canvas/ScoreBox/HighScore";
constexpr const char* kCoins = "/ContainAchievement/Canvas/ScoreBox/CoinRow/HighCoin#Text.text";
constexpr const char* kOffer = "/ContainAchievement/Canvas/ScoreBox/DoubleCoin#Button.interactable";

// From the menu, a run of 1234 points and 37 coins ends (no new best, no box) with 3489 coins in the
// wallet.
SimScript& EndARun(SimScript& s) {
    // The best of 999999 keeps 1234 from being a new record, and zero boxes keep the box page
    // away, so the result page comes next. The score and coins are set after the game reports
    // "play", so that they belong to a run under way.
    s.Do(R"({"op":"set","path":"Modules.gameGuide","value":"NO"})")
        .Do(R"({"op":"set","path":"Modules.bonusFirst","value":1})")
        .Do(R"({"op":"set","path":"Modules.totalScore","value":999999})")
        .Do(R"({"op":"set","path":"Modules.totalCoin","value":3489})")
        .Do(Click("/Canvas/Menu/TapArea"))
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})")
        .Do(R"({"op":"set","path":"Modules.scorePlayer","value":1234})")
        .Do(R"({"op":"set","path":"Modules.coinPlayer","value":37})")
        .Do(R"({"op":"set","path":"Modules.totalMysteryBox","value":0})")
        // What a crash whose continue offer runs out comes to.
        .Do(R"({"op":"set","path":"Modules.statusGame","value":"over"})")
        .Do(R"({"op":"call","static":"Modules","method":"HandleGameOver"})");
    // The same script is handed back so that a test can chain its own lines onto the ended run.
    return s;
}

// The score counts up in ten fixed steps (0.2 s), the label growing on the way and back in its own look.
TEST(ResultPageScenario, TheRunsScoreCountsUpGrowingAndEndsInTheLabelsOwnLook) {
    SimScript s;
    // The label's own look is read before any run, as the measure for its look after the count.
    s.Do(R"({"op":"boot"})")
        .Ask("own size", Get(std::string(kScore) + "#Text.fontSize"))
        .Ask("own colour", Get(std::string(kScore) + "#Text.color"));
    // Three frames in, the count must still be under way; the further 0.3 s is longer than the
    // whole count of 0.2 s.
    EndARun(s)
        .Do(R"({"op":"frames","n":3})")
        .Ask("counting", Get(std::string(kScore) + "#Text.text"))
        .Ask("growing", Get(std::string(kScore) + "#Text.fontSize"))
        .Ask("turning", Get(std::string(kScore) + "#Text.color"))
        .Do(R"({"op":"run","seconds":0.3})")
        .Ask("counted", Get(std::string(kScore) + "#Text.text"))
        .Ask("size after", Get(std::string(kScore) + "#Text.fontSize"))
        .Ask("colour after", Get(std::string(kScore) + "#Text.color"))
        .Ask("coins", Get(kCoins));
    s.Run();
    // The label's text is read as a number, since the exact step reached after three frames is not
    // fixed here; it need only lie strictly between 0 and 1234.
    const int counting = std::stoi(s.Value("counting").get<std::string>());
    EXPECT_GT(counting, 0);
    EXPECT_LT(counting, 1234);
    EXPECT_GT(s.Value("growing").get<int>(), s.Value("own size").get<int>());
    EXPECT_NE(s.Value("turning"), s.Value("own colour"));
    EXPECT_EQ(s.Value("counted"), "1234");
    // Size and colour must match the first reading exactly, so nothing of the growth may remain on
    // the label.
    EXPECT_EQ(s.Value("size after"), s.Value("own size"));
    EXPECT_EQ(s.Value("colour after"), s.Value("own colour"));
    EXPECT_EQ(s.Value("coins"), "37");
}

// The page keeps showing the run it follows, back from the shop's leaderboard button, and its double
// coins offer stays open there until the video has paid it, once; from the menu it shows the totals.
TEST(ResultPageScenario, BackFromTheShopThePageShowsTheRunAndItsDoubleCoinsOfferPaysOnce) {
    SimScript s;
    s.Do(R"({"op":"boot"})");
    // Visits the result page four times: after the run, back from the shop, back from the shop
    // once more after the payment, and from the menu. The script waits for the wallet to reach
    // 3563 before it closes the video, so the payment is known to have happened. The half seconds
    // let each page change finish before the next click or question.
    EndARun(s)
        .Do(R"({"op":"run","seconds":0.5})")
        .Do(Click("/ContainAchievement/Canvas/Bottom/ButtonShop"))
        .Do(R"({"op":"run","seconds":0.5})")
        .Do(Click("/ContainShopItem/BottomBar/ButtonRank"))
        .Do(R"({"op":"run","seconds":0.5})")
        .Ask("score back", Get(std::string(kScore) + "#Text.text"))
        .Ask("coins back", Get(kCoins))
        .Ask("offer back", Get(kOffer))
        .Do(Click("/ContainAchievement/Canvas/ScoreBox/DoubleCoin"))
        .Do(R"({"op":"until","path":"Modules.totalCoin","equals":3563,"timeout":10})")
        .Do(Click("/HouseAd/Close"))
        .Do(R"({"op":"run","seconds":0.5})")
        .Ask("coins doubled", Get(kCoins))
        .Ask("offer after", Get(kOffer))
        .Do(Click("/ContainAchievement/Canvas/Bottom/ButtonShop"))
        .Do(R"({"op":"run","seconds":0.5})")
        .Do(Click("/ContainShopItem/BottomBar/ButtonRank"))
        .Do(R"({"op":"run","seconds":0.5})")
        .Ask("coins again", Get(kCoins))
        .Ask("offer again", Get(kOffer))
        .Do(Click("/ContainAchievement/Canvas/TopBar/ButtonHome"))
        .Do(R"({"op":"run","seconds":0.5})")
        .Do(Click("/Canvas/Menu/Buttons/ButtonTopRun"))
        .Do(R"({"op":"run","seconds":0.5})")
        .Ask("coins from the menu", Get(kCoins))
        .Ask("offer from the menu", Get(kOffer))
        .Ask("wallet", Get("Modules.totalCoin"));
    s.Run();
    EXPECT_EQ(s.Value("score back"), "1234");
    EXPECT_EQ(s.Value("coins back"), "37") << "the run's coins, not the wallet";
    // The trip to the shop must not use up the offer.
    EXPECT_EQ(s.Value("offer back"), true);
    // 37 * 2 = 74, shown on the page that is still open behind the closed video.
    EXPECT_EQ(s.Value("coins doubled"), "74");
    EXPECT_EQ(s.Value("offer after"), false);
    EXPECT_EQ(s.Value("coins again"), "74");
    EXPECT_EQ(s.Value("offer again"), false) << "paid once a run";
    EXPECT_EQ(s.Value("coins from the menu"), "3563") << "without a run the page shows the wallet";
    EXPECT_EQ(s.Value("offer from the menu"), false);
    // 3489 + 74 = 3563, the same sum the script waited for, so the later visits paid nothing more.
    EXPECT_EQ(s.Value("wallet"), 3563);
}

}  // namespace
}  // namespace vantrek
