/*
 * Checks the shop page on which characters and boards are previewed, bought and selected. Opening
 * the page starts building the thumbnails over the following fixed steps; a touch on one changes
 * the preview and the caption, and the price button then buys or selects what is previewed. The
 * page works on the static session values in Modules, so a test sets coins, unlock lists and
 * selection before it opens the page, and reads them again after the click.
 */
#include "game/progression/PageConstructHero.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/hero/HeroController.h"
#include "game/hero/SkisController.h"
#include "game/progression/ChangeImageClick.h"
#include "game/session/ItemAddHero.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// The character page with two characters ("001" free, "002" for 1500 coins) and two boards ("001" free,
// "002" for 800), their thumbnail buttons and the two price buttons, after a first launch on a fresh
// install. Boards sit under every body's "Feet".
class CharacterPageTest : public test::GameStateFixture {
  protected:
    CharacterPageTest() {
        Launch();
        GameObject* container = world.CreateObject("ContainHeroConstruct");
        // Must be set before the first call of Label(), which hangs its texts under this
        // container.
        Modules::containHeroConstruct = container;
        page = world.CreateObject("MainCamera", container)->AddComponent<PageConstructHero>();
        page->panelBuyHero = world.CreateObject("PanelBuyHero", container);
        page->panelBuySkis = world.CreateObject("PanelBuySkis", container);
        page->textValueHero = Label("ValueHero");
        page->textValueSkis = Label("ValueSkis");
        page->textNoteHero = Label("NoteHero");
        page->textNoteSkis = Label("NoteSkis");
        page->textCoin = Label("Coin");
        page->contentHero = world.CreateObject("ContentHero", container);
        page->contentSkis = world.CreateObject("ContentSkis", container);
        GameObject* templates = world.CreateObject("Templates");
        // The templates stay inactive as a group; the page shows models made from them.
        templates->SetActive(false);
        page->itemTempHero = Thumbnail("ItemHero", templates);
        page->itemTempSkis = Thumbnail("ItemSkis", templates);
        // "001" carries a price of 10000, yet a fresh install has it unlocked, so the price is not
        // asked.
        Modules::listHeroUse = {Character("001", "N01", 10000, templates),
                                Character("002", "N02", 1500, templates)};
        Modules::listSkisUse = {Board("001", 0, templates), Board("002", 800, templates)};
    }

    Ref<Text> Label(const std::string& name) {
        return world.CreateObject(name, Modules::containHeroConstruct.Get())->AddComponent<Text>();
    }

    // The badge has to be the first child, because the thumbnail test reads it as child(0).
    GameObject* Thumbnail(const std::string& name, GameObject* parent) {
        GameObject* button = world.CreateObject(name, parent);
        button->AddComponent<ChangeImageClick>()->colorFontButton = {1, 1, 0, 1};
        world.CreateObject("Badge", button)->AddComponent<Image>();
        return button;
    }

    // "Feet" is the place where the boards are attached, so a character without it could not carry
    // one.
    GameObject* Character(const std::string& code, const std::string& body, float cost, GameObject* parent) {
        GameObject* character = world.CreateObject("Hero" + code, parent);
        auto* hero = character->AddComponent<HeroController>();
        hero->idHero = code;
        hero->codeBody = body;
        hero->costHero = cost;
        world.CreateObject("Feet", character);
        return character;
    }

    // Holds one placement for each body code used by the two characters, so either of them can
    // stand on either board.
    GameObject* Board(const std::string& code, float cost, GameObject* parent) {
        GameObject* board = world.CreateObject("Board" + code, parent);
        auto* skis = board->AddComponent<SkisController>();
        skis->idSkis = code;
        skis->costSkis = cost;
        auto* placement = board->AddComponent<ItemAddHero>();
        for (const char* body : {"N01", "N02"})
            placement->setupItem.push_back(SetupItemBody{body, "Feet", {}, {}, {1, 1, 1}});
        return board;
    }

    void Open() {
        page->CallStart();
        world.Frame(0.1);
    }

    // The small margin absorbs the rounding error of adding 0.1 repeatedly, so Pass(1.1) runs 11
    // frames and not a twelfth.
    void Pass(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            world.Frame(0.1);
    }

    std::string HeroCaption() const { return page->textValueHero->text; }

    PageConstructHero* page = nullptr;
};

TEST_F(CharacterPageTest, ThumbnailsAreBuiltOnePerFixedStepAndTheSelectedOneStandsOut) {
    Modules::codeHeroUse = "002";
    page->CallStart();
    EXPECT_EQ(page->contentHero->childCount(), 0u) << "nothing is built before the first fixed step";
    // Calls the step directly instead of running a frame, so that the number of steps is known
    // exactly.
    page->FixedUpdate();
    EXPECT_EQ(page->contentHero->childCount(), 1u);
    page->FixedUpdate();
    page->FixedUpdate();
    EXPECT_FALSE(page->mesLoadListHero);
    ASSERT_EQ(page->contentHero->childCount(), 2u);
    // The index counts from 0, so 1 is the second entry, "002".
    EXPECT_EQ(page->indexChooseHero, 1);
    for (size_t i = 0; i < 2; ++i) {
        const GameObject* button = page->contentHero->child(i);
        const bool selected = button->GetComponent<ChangeImageClick>()->codeObject == "002";
        EXPECT_EQ(button->child(0)->GetComponent<Image>()->enabled(), selected)
            << "the badge shows when selected";
        EXPECT_NE(button->Find("Model"), nullptr) << "each thumbnail carries a model of its entry";
    }
    EXPECT_EQ(HeroCaption(), "SELECTED");
}

TEST_F(CharacterPageTest, TouchingAThumbnailPreviewsWithoutChangingTheSelection) {
    Open();
    page->ButtonHeroClick("002");
    EXPECT_EQ(page->codeHeroChoose, "002");
    EXPECT_EQ(Modules::codeHeroUse, "001");
    // A locked entry shows its price as the caption, while the character in use stays the same.
    EXPECT_EQ(HeroCaption(), "1500");
    ASSERT_NE(page->heroChooseShow.Get(), nullptr);
    EXPECT_EQ(page->heroChooseShow->GetComponent<HeroController>()->idHero, "002");
}

TEST_F(CharacterPageTest, BuyingSpendsTheTemplatesPriceUnlocksStoresAndSelects) {
    Modules::totalCoin = 2000;
    Open();
    page->ButtonHeroClick("002");
    page->ButtonCoinHeroClick();
    // 2000 coins less the price of 1500 leave 500.
    EXPECT_EQ(Modules::totalCoin, 500);
    EXPECT_EQ(page->textCoin->text, "500");
    EXPECT_EQ(HeroCaption(), "SELECTED");
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "the menu is rebuilt with the new character";

    // Loads everything from the store again, which proves that coins, selection and unlock list
    // were saved by the purchase and not just changed in memory.
    Launch();
    EXPECT_EQ(Modules::totalCoin, 500);
    EXPECT_EQ(Modules::codeHeroUse, "002");
    EXPECT_EQ(Modules::listHeroUnlock, (TextList{"001", "002"}));
}

TEST_F(CharacterPageTest, TooFewCoinsShowNotEnoughForASecondAndIgnoreClicksMeanwhile) {
    // One coin short of the price, the closest amount that must still be refused.
    Modules::totalCoin = 1499;
    Open();
    page->ButtonHeroClick("002");
    // Taken before the refusal, which recolours the caption and has to give this colour back.
    const Color origin = page->textValueHero->color;
    page->ButtonCoinHeroClick();
    EXPECT_EQ(HeroCaption(), "NOT ENOUGH");
    EXPECT_EQ(page->textValueHero->color, page->colorError);
    // Now there are coins enough, so the running refusal is the one thing that can hold the
    // purchase back.
    Modules::totalCoin = 5000;
    page->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::totalCoin, 5000) << "a click during the refusal buys nothing";
    // Slightly more than the second for which the refusal is shown.
    Pass(1.1);
    EXPECT_EQ(HeroCaption(), "1500");
    EXPECT_EQ(page->textValueHero->color, origin);
    EXPECT_EQ(Modules::listHeroUnlock, (TextList{"001"}));
    EXPECT_EQ(Modules::codeHeroUse, "001");
}

// The button reads the template's price and ownership, never its own caption: a caption that says
// "SELECTED" or a negative number must not set the price.
TEST_F(CharacterPageTest, ThePriceComesFromTheTemplateAndTheEntryInUseIsOwned) {
    struct Case {
        const char* name;
        TextList unlocked;
        std::string inUse;
        const char* caption;
        int coinsAfter;
    };
    // An entry in use counts as owned even when the list lacks it, so the 2000 coins stay. The
    // other two cases must pay 1500 and keep 500; a price taken from the caption "-5000" would add
    // coins instead.
    const Case cases[] = {
        {"in use but missing from the unlock list", {"001"}, "002", "SELECTED", 2000},
        {"locked, caption a negative number", {"001"}, "001", "-5000", 500},
        {"locked, caption the selected word", {"001"}, "001", "SELECTED", 500},
    };
    for (const Case& c : cases) {
        Modules::totalCoin = 2000;
        Modules::listHeroUnlock = c.unlocked;
        Modules::codeHeroUse = c.inUse;
        Open();
        page->ButtonHeroClick("002");
        // Overwritten after the preview has set the caption and right before the click, so the
        // click meets the misleading text.
        page->textValueHero->text = c.caption;
        page->ButtonCoinHeroClick();
        EXPECT_EQ(Modules::totalCoin, c.coinsAfter) << c.name;
        EXPECT_EQ(Modules::codeHeroUse, "002") << c.name;
        EXPECT_EQ(HeroCaption(), "SELECTED") << c.name;
    }
}

TEST_F(CharacterPageTest, UnlockedEntriesAreChosenForFree) {
    Modules::listSkisUnlock = {"001", "002"};
    Modules::totalCoin = 0;
    Open();
    // Switches to the board tab, where the next touch and the price button act on boards.
    page->ButtonBuySkisClick(false);
    page->ButtonSkisClick("002");
    EXPECT_EQ(page->textValueSkis->text, "UNLOCKED");
    // Board "002" costs 800, but being unlocked it is selected even with 0 coins.
    page->ButtonCoinSkisClick();
    EXPECT_EQ(Modules::codeSkisUse, "002");
    EXPECT_EQ(page->textValueSkis->text, "SELECTED");
    EXPECT_EQ(Modules::totalCoin, 0);
}

TEST_F(CharacterPageTest, TheBoardTabShowsThePreviewedCharacterOnThePreviewedBoard) {
    Open();
    page->ButtonHeroClick("002");
    page->ButtonBuySkisClick(false);
    page->ButtonSkisClick("002");
    GameObject* rider = page->heroChooseShow.Get();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->GetComponent<HeroController>()->idHero, "002");
    // The board hangs under the rider's "Feet" with the name "Skis", whichever board it is.
    GameObject* skis = rider->Find("Feet/Skis");
    ASSERT_NE(skis, nullptr);
    EXPECT_EQ(skis->GetComponent<SkisController>()->idSkis, "002");
    EXPECT_EQ(page->textValueSkis->text, "800");
}

// A saved selection whose character no longer exists gives no character preview; the board tab then
// shows the board on the first character instead of leaving it with nothing to stand on.
TEST_F(CharacterPageTest, ASelectedCharacterWithoutTemplateShowsTheBoardOnTheFirstCharacter) {
    // No template has this code, which leaves the page without a character to preview.
    Modules::codeHeroUse = "099";
    Open();
    EXPECT_EQ(page->heroChooseShow.Get(), nullptr);
    page->ButtonBuySkisClick(false);
    GameObject* rider = page->heroChooseShow.Get();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->GetComponent<HeroController>()->idHero, "001");
    EXPECT_NE(rider->Find("Feet/Skis"), nullptr);
    EXPECT_EQ(page->codeHeroChoose, "099") << "the characters tab still previews the selection";
    // The code still previewed has no template and so no price, and the click must leave the
    // selection as it is.
    page->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::codeHeroUse, "099") << "there is nothing to buy or select";
}

}  // namespace
}  // namespace vantrek
