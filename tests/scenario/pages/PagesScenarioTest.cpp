/*
 * Drives the game's shop, character and chest box pages through the simulator and checks what a
 * player would see. Each test writes its whole session as a list of JSON lines, FromTheMenu boots
 * the game and runs them in one go, and the answers are then checked by position. Coins are set
 * straight in the game's state, so that each purchase starts from a known sum.
 */
#include <gtest/gtest.h>

#include "tests/support/SimProcess.h"
#include "tests/support/SimScript.h"

namespace vantrek {
namespace {

using test::Active;
using test::Get;
using test::RunSimulator;

// The value goes in as raw JSON: 1999 stands as it is, while a text would need its own quotes.
std::string Set(const std::string& path, const std::string& value) {
    return R"({"op":"set","path":")" + path + R"(","value":)" + value + "}";
}

std::string Click(const std::string& path) {
    return R"({"op":"click","path":")" + path + R"("})";
}

// std::to_string writes six decimals, so 1.2 becomes 1.200000, which is still valid JSON.
std::string Wait(double seconds) {
    return R"({"op":"run","seconds":)" + std::to_string(seconds) + "}";
}

// Runs the lines from the menu on and checks that every one was answered and taken.
test::SimRun FromTheMenu(std::vector<std::string> lines) {
    // The boot line takes position 0, so the first line a test lists is answered at index 1, the
    // second at index 2, and so on.
    lines.insert(lines.begin(), R"({"op":"boot"})");
    test::SimRun run = RunSimulator(lines);
    // A failed EXPECT does not end the test, so the tests assert the number of answers again
    // before they index into them.
    EXPECT_EQ(run.answers.size(), lines.size()) << run.standardError;
    for (const Json& answer : run.answers)
        EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
    return run;
}

constexpr const char* kHeadStartRow = "/ContainShopItem/PanelBuyItem/Rows/HeadStart";

// The real game, driven as a player would: the menu's shop button, the rows' buy buttons, the home button.
TEST(PagesScenario, TheShopSellsForItsPriceRefusesTooFewCoinsAndGoesHome) {
    const std::string buy = std::string(kHeadStartRow) + "/ButBuy";
    // Fifteen lines and the boot make sixteen answers. The first purchase is tried with 1999
    // coins, the second with 2500, and the row's label is read after each.
    const test::SimRun run = FromTheMenu({
        Click("/Canvas/Menu/Buttons/ButtonShop"),
        Active("/ContainShopItem"),
        Get(std::string(kHeadStartRow) + "/TextTotal#Text.text"),
        Set("Modules.totalCoin", "1999"),
        Click(buy),
        Get(std::string(kHeadStartRow) + "/TextTotal#Text.text"),
        Wait(1.2),
        Set("Modules.totalCoin", "2500"),
        Click(buy),
        Get("Modules.totalHeadStart"),
        Get("/ContainShopItem/TopBar/Coins/Number#Text.text"),
        Get(std::string(kHeadStartRow) + "/TextTotal#Text.text"),
        Click("/ContainShopItem/BottomBar/ButtonHome"),
        Active("/ContainShopItem"),
        Active("/Canvas/Menu"),
    });
    ASSERT_EQ(run.answers.size(), 16u);
    EXPECT_EQ(run.answers[2]["value"], true);
    EXPECT_EQ(run.answers[3]["value"], "Total: 3") << "a fresh install starts with three head starts";
    // The row's total label doubles as the place for the refusal; 1999 is one coin short of the
    // price.
    EXPECT_EQ(run.answers[6]["value"], "Not enough coin");
    EXPECT_EQ(run.answers[10]["value"], 4);
    // The price is 2000: 2500 - 2000 leaves 500, and the top bar must show it without the page
    // being reopened.
    EXPECT_EQ(run.answers[11]["value"], "500");
    EXPECT_EQ(run.answers[12]["value"], "Total: 4");
    // The home button must both close the shop and bring the menu back.
    EXPECT_EQ(run.answers[14]["value"], false);
    EXPECT_EQ(run.answers[15]["value"], true);
}

constexpr const char* kHeroPage = "/ContainHeroConstruct/PanelBuyHero";

// Character 002 costs 1500 (content/templates/hero/Hero002.json).
TEST(PagesScenario, ACharacterIsPreviewedRefusedWithTooFewCoinsThenBoughtAndSelected) {
    const std::string caption = std::string(kHeroPage) + "/ButtonCoin/TextValue#Text.text";
    // The caption of the coin button tells the state of the character on view: in use, its price,
    // or a refusal. It is therefore read after each step, and again after a wait to see the
    // refusal go.
    const test::SimRun run = FromTheMenu({
        Click("/Canvas/Menu/Buttons/ButtonHero"),
        Wait(0.5),
        Get(caption),
        Click(std::string(kHeroPage) + "/List/Viewport/Content/ItemHero002"),
        Get(caption),
        Set("Modules.totalCoin", "1000"),
        Click(std::string(kHeroPage) + "/ButtonCoin"),
        Get(caption),
        Wait(1.2),
        Get(caption),
        Set("Modules.totalCoin", "5000"),
        Click(std::string(kHeroPage) + "/ButtonCoin"),
        Get(caption),
        Get("Modules.totalCoin"),
        Get("Modules.codeHeroUse"),
        Get("Modules.listHeroUnlock"),
        R"({"op":"key","code":27})",
        Get("Modules.statusGame"),
        Active("/ContainHeroConstruct"),
        Active("/Canvas/Setting"),
    });
    ASSERT_EQ(run.answers.size(), 21u);
    EXPECT_EQ(run.answers[3]["value"], "SELECTED") << "the page opens on the character in use";
    EXPECT_EQ(run.answers[5]["value"], "1500");
    // 1000 coins do not reach the price of 1500.
    EXPECT_EQ(run.answers[8]["value"], "NOT ENOUGH");
    // The refusal has given way to the price again within the 1.2 s wait.
    EXPECT_EQ(run.answers[10]["value"], "1500");
    EXPECT_EQ(run.answers[13]["value"], "SELECTED");
    // 5000 - 1500 = 3500.
    EXPECT_EQ(run.answers[14]["value"], 3500);
    // Buying also puts the character to use; the script makes no separate click to select it.
    EXPECT_EQ(run.answers[15]["value"], "002");
    EXPECT_EQ(run.answers[16]["value"], (Json::array({"001", "002"})));
    EXPECT_EQ(run.answers[18]["value"], "menu") << "the back key goes home and rebuilds the menu";
    EXPECT_EQ(run.answers[19]["value"], false);
    EXPECT_EQ(run.answers[20]["value"], false) << "the menu under the page leaves the back key alone";
}

// A chest box bought in the shop opens on the box page, over the shop, and comes back to the shop.
TEST(PagesScenario, AChestBoxOpensOverItsPageAndReturnsToTheShop) {
    // The first tap on the background starts the opening and the second follows at once, while
    // openDone must still be false. After 1.2 s the box is open, and only then does a tap leave
    // the page.
    const test::SimRun run = FromTheMenu({
        Click("/Canvas/Menu/Buttons/ButtonShop"),
        Set("Modules.totalCoin", "1500"),
        Click("/ContainShopItem/PanelBuyItem/Rows/ChestBox/ButBuy"),
        Active("/ContainOpenBox"),
        Active("/ContainShopItem"),
        Click("/ContainOpenBox/Background"),
        Click("/ContainOpenBox/Background"),
        Get("/ContainOpenBox/MainCamera#PageOpenMysteryBox.openDone"),
        Wait(1.2),
        Get("/ContainOpenBox/MainCamera#PageOpenMysteryBox.openDone"),
        Get("/ContainOpenBox/TextStatus#Text.text"),
        R"({"op":"children","path":"/ContainOpenBox/ContainItemBonus"})",
        Click("/ContainOpenBox/Background"),
        Active("/ContainOpenBox"),
        Active("/ContainShopItem"),
        Get("Modules.totalMysteryBox"),
    });
    ASSERT_EQ(run.answers.size(), 17u);
    EXPECT_EQ(run.answers[4]["value"], true);
    // The shop is inactive while the box page is up; index 15 finds it active again after the
    // closing tap.
    EXPECT_EQ(run.answers[5]["value"], false);
    EXPECT_EQ(run.answers[8]["value"], false) << "a second tap while the box opens is ignored";
    EXPECT_EQ(run.answers[10]["value"], true);
    EXPECT_EQ(run.answers[11]["value"], "Tap to continue");
    EXPECT_EQ(run.answers[12]["value"].size(), 1u) << "one reward shows";
    EXPECT_EQ(run.answers[14]["value"], false);
    EXPECT_EQ(run.answers[15]["value"], true);
    // The box that was bought is used up by the opening, so none is left to open later.
    EXPECT_EQ(run.answers[16]["value"], 0);
}

}  // namespace
}  // namespace vantrek
