/*
 * Checks what comes out of mystery boxes, how rewards reach the stocks in Modules, and how taps
 * lead from box to box and on to the next page. CallStart prepares the page, and CreateItemBonus
 * picks a reward and pays it; the tap tests go through TapScene and need frames to pass between
 * taps. The fixture supplies one template per kind, and tests narrow a template's range when they
 * need a known amount.
 */
#include "game/progression/PageOpenMysteryBox.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"
#include "game/progression/ItemBonusInformation.h"
#include "game/progression/Rewards.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// The box page with its labels, five reward templates (kind k shows card k and pays `ranges[k]`), the
// page it hands over to, and the box and aura it shows.
class MysteryBoxTest : public test::GameStateFixture {
  protected:
    MysteryBoxTest() {
        GameObject* container = world.CreateObject("ContainOpenBox");
        Modules::containOpenBox = container;
        Modules::containAchievement = world.CreateObject("ContainAchievement");
        Modules::containAchievement->SetActive(false);
        GameObject* camera = world.CreateObject("MainCamera", container);
        page = camera->AddComponent<PageOpenMysteryBox>();
        page->textKey = Label("Key");
        page->textCoin = Label("Coin");
        page->textBox = Label("Box");
        page->textStatus = Label("Status");
        page->textTitleItem = Label("Title");
        page->textNoteItem = Label("Note");
        page->containItemBonus = world.CreateObject("ContainItemBonus", container);
        GameObject* templates = world.CreateObject("Templates");
        // The parent is inactive, so the templates are not active in the scene themselves.
        templates->SetActive(false);
        page->mysteryBox = world.CreateObject("MysteryBox", templates);
        page->effectAura = world.CreateObject("Aura", templates);
        for (int kind = 0; kind < 5; ++kind) {
            GameObject* reward = world.CreateObject("Reward" + std::to_string(kind), templates);
            auto* info = reward->AddComponent<ItemBonusInformation>();
            info->indexInfo = kind;
            info->valueItem = ranges[static_cast<size_t>(kind)];
            page->listItemBonus.push_back(reward);
        }
    }

    Ref<Text> Label(const std::string& name) {
        return world.CreateObject(name, Modules::containOpenBox.Get())->AddComponent<Text>();
    }

    ItemBonusInformation& Template(int kind) {
        return *page->listItemBonus[static_cast<size_t>(kind)]->GetComponent<ItemBonusInformation>();
    }

    // Opens boxes until one of `kind` comes out (other kinds pay their own stocks on the way); returns
    // what the stock of coins held just before that box.
    int OpenUntil(int kind) {
        // The loop ends only when the wanted kind is drawn; the rarest comes about once in ten
        // boxes. Coins are read anew each round, since coin boxes on the way change the stock.
        for (;;) {
            const int coinsBefore = Modules::totalCoin;
            page->CallStart();
            page->CreateItemBonus();
            if (page->itemBonus->GetComponent<ItemBonusInformation>()->indexInfo == kind) return coinsBefore;
        }
    }

    void Pass(double seconds) {
        // The small margin absorbs rounding: eleven additions of 0.1 give slightly less than 1.1,
        // which would otherwise cost a twelfth frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            world.Frame(0.1);
    }

    std::array<Vector2, 5> ranges{{{100, 500}, {1, 3}, {1, 3}, {1, 2}, {1, 2}}};
    PageOpenMysteryBox* page = nullptr;
};

TEST_F(MysteryBoxTest, TenThousandBoxesComeOutWithinOnePointOfFortyTwentyFifteenFifteenTen) {
    // A fixed seed makes the counts repeatable. This matters because one point is 100 boxes, while
    // the spread for the 40 percent kind is about 49, so an unlucky seed could miss the tolerance.
    Random::InitState(1);
    std::array<int, 5> counts{};
    constexpr int kBoxes = 10000;
    for (int i = 0; i < kBoxes; ++i) {
        page->CallStart();
        page->CreateItemBonus();
        ++counts[static_cast<size_t>(page->itemBonus->GetComponent<ItemBonusInformation>()->indexInfo)];
        if (i % 500 == 0) world.Frame(0);
    }
    const std::array<double, 5> expected{40, 20, 15, 15, 10};
    for (size_t kind = 0; kind < 5; ++kind)
        EXPECT_NEAR(100.0 * counts[kind] / kBoxes, expected[kind], 1.0) << "kind " << kind;
}

TEST_F(MysteryBoxTest, CoinPackagesPayAtLeastAHundredRoundedToTheNearestHundredHalvesToEven) {
    // 30 is lifted to the minimum of 100. 150 is 1.5 hundreds and goes to 2, 250 is 2.5 and also
    // goes to 2, and 350 is 3.5 and goes to 4.
    const std::pair<int, int> cases[] = {{30, 100},  {149, 100}, {150, 200},
                                         {250, 200}, {350, 400}, {1234, 1200}};
    for (auto [drawn, paid] : cases) {
        EXPECT_EQ(Rewards::CoinPackage(drawn), paid) << drawn;
        // Equal ends leave the draw one possible value.
        Template(0).valueItem = {static_cast<float>(drawn), static_cast<float>(drawn)};
        const int before = OpenUntil(0);
        EXPECT_EQ(Modules::totalCoin - before, paid) << drawn;
        EXPECT_EQ(page->textTitleItem->text, std::to_string(paid) + " COIN PACKAGE");
        EXPECT_EQ(page->textCoin->text, std::to_string(Modules::totalCoin));
    }
}

TEST_F(MysteryBoxTest, ARewardPastItsLimitFillsTheStockAndTheTitleStillShowsTheDraw) {
    // One below the limit: 9998 + 2 is cut to 9999, yet the title names the 2 that were drawn.
    Modules::totalSkis = 9998;
    Template(2).valueItem = {2, 2};
    OpenUntil(2);
    EXPECT_EQ(Modules::totalSkis, 9999);
    EXPECT_EQ(page->textTitleItem->text, "2x HOVERBOARD");

    const std::tuple<int, int*, int> limits[] = {{3, &Modules::totalHeadStart, 10},
                                                 {4, &Modules::totalScoreBooster, 7}};
    for (auto [kind, stock, limit] : limits) {
        *stock = limit - 1;
        // The return value is the amount drawn, not the amount added: 9 + 5 stops at 10, and 6 + 5
        // stops at 7, but both return 5.
        EXPECT_EQ(PageOpenMysteryBox::PayReward(kind, 5), 5);
        EXPECT_EQ(*stock, limit);
    }
}

TEST_F(MysteryBoxTest, ThreeBoxesOpenOneByOneThenTheResultsPageFollows) {
    Modules::totalMysteryBox = 3;
    Modules::nextPageOpenBox = "ShowAchievement";
    page->CallStart();
    std::vector<std::string> shownCounts;
    for (int box = 0; box < 3; ++box) {
        // Read before the tap that opens the box, so the first value still counts that box.
        shownCounts.push_back(page->textBox->text);
        EXPECT_EQ(page->textStatus->text, "Tap to open!");
        page->TapScene();
        Pass(0.6);
        EXPECT_TRUE(page->openDone);
        EXPECT_EQ(page->textStatus->text, "Tap to continue");
        page->TapScene();  // within the second after opening: ignored
        EXPECT_TRUE(page->openDone);
        // Together with the 0.6 s above this makes 1.1 s since the opening tap, past the second in
        // which taps are ignored.
        Pass(0.5);
        page->TapScene();
    }
    EXPECT_EQ(shownCounts, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    // The last tap finds no box left and follows nextPageOpenBox to the results.
    EXPECT_TRUE(Modules::containAchievement->activeSelf());
    EXPECT_FALSE(Modules::containOpenBox->activeSelf());
}

TEST_F(MysteryBoxTest, AChestBoxBoughtInTheShopOpensTheSameWayAndReturnsThere) {
    Modules::containShopItem = world.CreateObject("ContainShopItem");
    Modules::containShopItem->SetActive(false);
    Modules::nextPageOpenBox = "ShopItems";
    page->CallStart();
    page->TapScene();
    // A single wait covers both the opening and the second of ignored taps, so the next tap goes
    // to the shop.
    Pass(1.1);
    page->TapScene();
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    EXPECT_TRUE(Modules::containShopItem->activeSelf());
    EXPECT_FALSE(Modules::containOpenBox->activeSelf());
}

}  // namespace
}  // namespace vantrek
