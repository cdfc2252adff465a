/*
 * Clicks shop buttons on a small hand-built page and checks what each click does to coins, stock
 * or level, labels and notes. The fixture wires each row's controller and button to shared labels;
 * a test then picks the goods with ShowUpgrade or SellConsumable, sets Modules::totalCoin and
 * calls ButtonClick directly. Coins, levels and stock live in static members of Modules, so a test
 * sets up its case there and reads the outcome from the same place. Refusal notes last about a
 * second, and Pass moves the world clock far enough for them to go.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/progression/ButtonBuyItem.h"
#include "game/progression/ButtonStatus.h"
#include "game/progression/ButtonUpgradesItem.h"
#include "game/progression/BuyItemController.h"
#include "game/progression/UpgradesController.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// A shop page with the coin label, one upgrade row (row > elements > buy button, as the layout nests
// them) and one consumable row.
class ShopTest : public test::GameStateFixture {
  protected:
    ShopTest() {
        coinLabel = world.CreateObject("Coins")->AddComponent<Text>();
        GameObject* row = world.CreateObject("UpgradeRow");
        GameObject* elements = world.CreateObject("AllElements", row);
        upgradeRow = row->AddComponent<UpgradesController>();
        upgradeRow->progressBox = world.CreateObject("Bar", elements)->AddComponent<Image>();
        upgradeRow->textCost = world.CreateObject("Cost", elements)->AddComponent<Text>();
        upgradeNote = world.CreateObject("Note", elements)->AddComponent<Text>();
        // Starts hidden, so a test that finds it active knows that a refusal switched it on.
        upgradeNote->gameObject().SetActive(false);
        upgradeButton = world.CreateObject("ButUpgrade", elements)->AddComponent<ButtonUpgradesItem>();
        // The button gets the bar's object, not its Image, because it hides the whole bar while
        // the note shows.
        upgradeButton->progressBox = &upgradeRow->progressBox->gameObject();
        // Row and button share one cost label, so a price changed by a purchase can be read from
        // either.
        upgradeButton->textCost = upgradeRow->textCost;
        upgradeButton->textNote = upgradeNote;
        upgradeButton->textCoin = coinLabel;

        // Built apart and then put in, as content is: the button wakes with its note wired.
        std::unique_ptr<GameObject> detached = world.CreateDetached("BuyRow");
        GameObject* buyRow = detached.get();
        buyNote = world.CreateObject("Note", buyRow)->AddComponent<Text>();
        // An unusual colour, so that a restored note can be told from the red of a refusal.
        buyNote->color = Color{0.2f, 0.3f, 0.4f, 1};
        buyPrice = world.CreateObject("Cost", buyRow)->AddComponent<Text>();
        // The same Text serves as the controller's stock line and the button's note: a refusal
        // overwrites "Total: n", and the stock line has to come back afterwards.
        buyRow->AddComponent<BuyItemController>()->textTotal = buyNote;
        buyButton = world.CreateObject("ButBuy", buyRow)->AddComponent<ButtonBuyItem>();
        buyButton->textNote = buyNote;
        buyButton->textCost = buyPrice;
        buyButton->textCoin = coinLabel;
        world.Attach(std::move(detached), nullptr);
        world.Frame(0);
    }

    // Sets both levels, so a test need not know which one its code reads: code 0 goes with the
    // rocket level and code 5 with the skis level. The levels must be stored before LoadDataNow,
    // which draws price and bar from them.
    void ShowUpgrade(int code, int level) {
        upgradeRow->codeItem = upgradeButton->codeItem = code;
        Modules::levelUpgradeRocket = Modules::levelUpgradeSkis = level;
        upgradeRow->LoadDataNow();
    }

    // The code goes to the button, which sells the item, and to the controller on its parent,
    // which shows the stock; they must agree or the line would count something else. The price is
    // given only as label text, because that is where the button takes it from.
    void SellConsumable(int code, const std::string& price) {
        buyButton->codeItem = code;
        buyButton->gameObject().parent()->GetComponent<BuyItemController>()->codeItem = code;
        buyPrice->text = price;
    }

    // Advances in steps of 0.1 s so that timers run over several frames. The small slack absorbs
    // rounding: eleven additions of 0.1 come out just under 1.1, and without it Pass(1.1) would
    // run a twelfth frame.
    void Pass(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            world.Frame(0.1);
    }

    Text* coinLabel = nullptr;
    UpgradesController* upgradeRow = nullptr;
    ButtonUpgradesItem* upgradeButton = nullptr;
    Text* upgradeNote = nullptr;
    Text* buyNote = nullptr;
    Text* buyPrice = nullptr;
    ButtonBuyItem* buyButton = nullptr;
};

TEST_F(ShopTest, UpgradePricesDoubleFromFiveHundredUpToTheCap) {
    // The price is 500 doubled once per level: level 4 gives 500 * 16 = 8000 and level 9 gives 500
    // * 512 = 256000. Level 10 is the cap and keeps the price of level 9.
    const std::pair<int, const char*> cases[] = {{0, "500"},    {1, "1000"},   {4, "8000"},
                                                 {8, "128000"}, {9, "256000"}, {10, "256000"}};
    for (auto [level, price] : cases) {
        ShowUpgrade(0, level);
        EXPECT_EQ(upgradeRow->textCost->text, price) << level;
        EXPECT_FLOAT_EQ(upgradeRow->progressBox->fillAmount, level / 10.0f) << level;
    }
}

TEST_F(ShopTest, BuyingAnUpgradeLevelSpendsThePriceAndShowsTheNext) {
    ShowUpgrade(0, 0);
    // Exactly the price, so the purchase must also go through when nothing is left over.
    Modules::totalCoin = 500;
    upgradeButton->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeRocket, 1);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(coinLabel->text, "0");
    // ShowUpgrade is not called again, so the click itself has to refresh the price and the bar.
    EXPECT_EQ(upgradeRow->textCost->text, "1000");
    EXPECT_FLOAT_EQ(upgradeRow->progressBox->fillAmount, 0.1f);
    // One rocket level adds 3 to the x part of the jetpack's use time.
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::jetpack).x, Modules::timeUseRocket.x + 3);
}

TEST_F(ShopTest, AtTheTopLevelTooFewCoinsAreRefusedFirstThenTheLevelAndNothingIsSpent) {
    // One level below the cap, so the first click is the last one that can succeed.
    ShowUpgrade(5, 9);
    Modules::totalCoin = 256000;
    upgradeButton->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeSkis, 10);
    EXPECT_EQ(upgradeRow->textCost->text, "256000");
    EXPECT_FLOAT_EQ(upgradeRow->progressBox->fillAmount, 1);
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::hoverboard).x, 40);

    struct Case {
        int coins;
        const char* message;
    };
    // The label still asks 256000 at level 10. With 255999 coins both refusals apply and the coin
    // message wins; with 300000 only the level is left to refuse.
    for (Case c : {Case{255999, "Not enough coin"}, Case{300000, "Maximum level"}}) {
        Modules::totalCoin = c.coins;
        upgradeButton->ButtonClick();
        EXPECT_EQ(upgradeNote->text, c.message);
        EXPECT_TRUE(upgradeNote->gameObject().activeSelf());
        // Note and bar take turns: the bar is hidden while the message shows and returns when it
        // goes.
        EXPECT_FALSE(upgradeRow->progressBox->gameObject().activeSelf());
        EXPECT_EQ(Modules::totalCoin, c.coins);
        EXPECT_EQ(Modules::levelUpgradeSkis, 10);
        // Just over the second that a note lasts, which also gives the next case a visible bar to
        // start from.
        Pass(1.1);
        EXPECT_FALSE(upgradeNote->gameObject().activeSelf());
        EXPECT_TRUE(upgradeRow->progressBox->gameObject().activeSelf());
    }
}

TEST_F(ShopTest, AConsumableIsBoughtForExactlyItsPriceAndItsStockLineFollows) {
    SellConsumable(4, "2000");
    // One coin short of the price.
    Modules::totalCoin = 1999;
    buyButton->ButtonClick();
    EXPECT_EQ(buyNote->text, "Not enough coin");
    EXPECT_EQ(Modules::totalHeadStart, 0);
    Pass(1.1);
    EXPECT_EQ(buyNote->text, "Total: 0");

    Modules::totalCoin = 2000;
    buyButton->ButtonClick();
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(coinLabel->text, "0");
    // No time passes after the click, so the stock line must be updated within it.
    EXPECT_EQ(buyNote->text, "Total: 1");
}

TEST_F(ShopTest, NotEnoughCoinComesBeforeMaximumNumberAndTheRefusalPassesAfterASecond) {
    struct Case {
        int code;
        int* stock;
        int limit;
    };
    // Each code is paired with the counter it fills and the highest stock allowed for it.
    const Case cases[] = {{2, &Modules::totalSkis, 9999},
                          {4, &Modules::totalHeadStart, 10},
                          {5, &Modules::totalScoreBooster, 7}};
    for (const Case& c : cases) {
        SellConsumable(c.code, "300");
        *c.stock = c.limit;
        // One coin short while the stock is already full, so both refusals apply and the test sees
        // which is checked first.
        Modules::totalCoin = 299;
        buyButton->ButtonClick();
        EXPECT_EQ(buyNote->text, "Not enough coin") << c.code;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(buyNote->color, (Color{1, 0, 0, 1}));
        Modules::totalCoin = 300;
        buyButton->ButtonClick();
        EXPECT_EQ(buyNote->text, "Maximum number") << c.code;
        EXPECT_EQ(Modules::totalCoin, 300);
        EXPECT_EQ(*c.stock, c.limit);
        // The refusal has to expire before the stock line and the note's own colour return.
        Pass(1.1);
        EXPECT_EQ(buyNote->text, "Total: " + std::to_string(c.limit)) << c.code;
        EXPECT_EQ(buyNote->color, (Color{0.2f, 0.3f, 0.4f, 1}));
    }
}

TEST_F(ShopTest, AChestBoxIsPaidAndOpenedAtOnceOnTheBoxPage) {
    Modules::containShopItem = world.CreateObject("ContainShopItem");
    Modules::containOpenBox = world.CreateObject("ContainOpenBox");
    // Hidden beforehand, so that finding it active later proves that the purchase switched pages.
    Modules::containOpenBox->SetActive(false);
    SellConsumable(3, "1500");
    Modules::totalCoin = 1600;
    buyButton->ButtonClick();
    EXPECT_EQ(Modules::totalCoin, 100);
    EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
    EXPECT_TRUE(Modules::containOpenBox->activeSelf());
    EXPECT_FALSE(Modules::containShopItem->activeSelf());
    // The box is opened straight away and never added to the stock of boxes.
    EXPECT_EQ(Modules::totalMysteryBox, 0);
}

TEST_F(ShopTest, APriceLabelThatIsNotANumberSellsNothing) {
    // A negative price would add coins if it were accepted, "12a" would sell for 12 if parsing
    // stopped at the letter, and the last label is too large for a 32-bit int.
    for (const char* label : {"", "SELECTED", "-500", "12a", "99999999999"}) {
        SellConsumable(2, label);
        Modules::totalCoin = 1000;
        // Compared with the stock before the click, so the check does not depend on a starting
        // value.
        const int boards = Modules::totalSkis;
        buyButton->ButtonClick();
        EXPECT_EQ(Modules::totalCoin, 1000) << label;
        EXPECT_EQ(Modules::totalSkis, boards) << label;
    }
}

TEST_F(ShopTest, AButtonSwitchedOffTakesNoClicksAndTheDisabledColours) {
    GameObject* object = world.CreateObject("Pause");
    auto* button = object->AddComponent<Button>();
    // No field links the status to the Button; it has to reach the one on its own object.
    auto* status = object->AddComponent<ButtonStatus>();
    status->myBackground = object->AddComponent<Image>();
    status->myText = world.CreateObject("Caption", object)->AddComponent<Text>();
    status->Disable();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(status->myBackground->color, status->disableColorBackground);
    EXPECT_EQ(status->myText->color, status->disableColorText);
    status->Enable();
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(status->myBackground->color, status->enableColorBackground);
}

}  // namespace
}  // namespace vantrek
