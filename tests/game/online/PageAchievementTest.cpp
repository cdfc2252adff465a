/*
 * Drives the leaderboard page built from the real content against the fixture's local server. A
 * test sets the session values and the server's replies, opens the page, lets frames run and then
 * reads the page's counters, panels and labels. Two halves are covered: the score and coin
 * counters with the video that doubles a run's coins, and the score lists with their tabs, loading
 * panels, retries and pictures. The session values are static, so what a test sets in Modules
 * before opening decides which state the page shows.
 */
#include "game/online/PageAchievement.h"

#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/ui/Button.h"
#include "engine/web/ImageCodec.h"
#include "game/localisation/AllLanguages.h"
#include "game/persistence/SaveLoadData.h"
#include "game/session/Modules.h"
#include "game/visual/EffectUpScore.h"
#include "tests/game/online/OnlineFixture.h"

namespace vantrek {
namespace {

// The leaderboard page of the game's content, shown in place of the main page.
class PageAchievementTest : public test::OnlineFixture {
  protected:
    // The world needs the content before the template can be instantiated, and Modules must know
    // the container before the page starts. The page component sits on the container's MainCamera,
    // not on its root.
    PageAchievementTest() {
        world.SetContent(&content);
        container = world.Instantiate(*content.Template(world, "PageAchievement"));
        container->name = "ContainAchievement";
        Modules::containAchievement = container;
        page = container->Find("MainCamera")->GetComponent<PageAchievement>();
    }

    // Opens the page and runs until its three lists have been asked for and answered.
    void Open() {
        // Open may run several times in a test, so the wait looks for one more request than
        // before.
        const std::size_t asked = Forms(kMultiplayer).size();
        container->SetActive(true);
        page->CallStart();
        RunUntil([&] { return Forms(kMultiplayer).size() > asked; });
        // The wait above ends when the server has the multiplayer request; this half second lets
        // the replies come back and the panels be filled.
        RunUntil([] { return false; }, 0.5);
    }

    // Paths are given from the page's canvas, such as "Lists/World".
    GameObject* Find(const std::string& path) const { return container->Find("Canvas/" + path); }
    bool Shown(const std::string& path) const { return Find(path)->activeInHierarchy(); }
    std::string Label(GameObject* row, const char* child) const {
        return row->FindDeep(child)->GetComponent<Text>()->text;
    }
    Button* DoubleCoinButton() const { return page->doubleCoin->GetComponent<Button>(); }

    ContentLibrary content{VANTREK_CONTENT_DIR};
    GameObject* container = nullptr;
    PageAchievement* page = nullptr;
};

TEST_F(PageAchievementTest, AfterARunTheRunCountsUpAndThePaidVideoDoublesAndSavesTheCoins) {
    // Marks the visit as one that follows a run: the counters then aim at scorePlayer and
    // coinPlayer instead of the totals.
    Modules::showScorePlay = true;
    Modules::scorePlayer = 4321;
    Modules::coinPlayer = 150;
    Modules::totalCoin = 1150;  // the run's coins are banked already
    Open();
    EXPECT_EQ(page->textHighScore->scoreNew, 4321);
    EXPECT_EQ(page->textHighCoin->scoreNew, 150);
    EXPECT_TRUE(DoubleCoinButton()->interactable);
    EXPECT_TRUE(page->IsInvoking("BlinkDoubleCoin"));
    // Opening the page uses the flag up, so a later visit is not taken for the end of the same
    // run.
    EXPECT_FALSE(Modules::showScorePlay);

    page->CallReward(false);
    EXPECT_EQ(Modules::totalCoin, 1150) << "a video closed early pays nothing";
    EXPECT_TRUE(DoubleCoinButton()->interactable);

    page->CallReward(true);
    // The run's 150 coins are already in the 1150, so the video adds them once more: 1150 + 150 =
    // 1300. The run's own counter goes from 150 to 300.
    EXPECT_EQ(Modules::totalCoin, 1300);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1300");
    EXPECT_EQ(page->textCoin->text, "1300");
    EXPECT_EQ(page->textHighCoin->scoreNew, 300);
    EXPECT_FALSE(DoubleCoinButton()->interactable);
    EXPECT_FALSE(page->IsInvoking("BlinkDoubleCoin"));

    // The first payment ended the offer, and a further reward call in the same visit must leave
    // the total alone.
    page->CallReward(true);
    EXPECT_EQ(Modules::totalCoin, 1300) << "paid once a visit";
}

TEST_F(PageAchievementTest, FromTheMenuTheBestAndTheTotalCountUpBesideAGreyedOffer) {
    // Without showScorePlay the page counts up to the best score and the coin total.
    Modules::totalScore = 777;
    Modules::totalCoin = 90;
    Open();
    EXPECT_EQ(page->textHighScore->scoreNew, 777);
    EXPECT_EQ(page->textHighCoin->scoreNew, 90);
    EXPECT_FALSE(DoubleCoinButton()->interactable);
    // The greyed offer rests on the first of the two blink colours, as no blinking runs.
    EXPECT_EQ(page->doubleCoin->GetComponent<Image>()->color, page->colorBlinkCoinA);
    // Even a completed video pays nothing here, because there is no run whose coins could be
    // doubled.
    page->CallReward(true);
    EXPECT_EQ(Modules::totalCoin, 90);
}

TEST_F(PageAchievementTest, ListsShowTheirRowsWithRanksAndStripes) {
    // The line feed at the end must not produce a fourth row.
    Answer(kWorld, "Anna;Null;1200\nBen;Null;900\nCleo;Null;800\n");
    Answer(kCountry, "Dora;Null;700");
    Answer(kMultiplayer, "Eve;Null;3");
    Open();
    ASSERT_TRUE(page->panelTopWorld);
    GameObject* content = page->panelTopWorld->FindDeep("Content");
    ASSERT_EQ(content->children().size(), 3u);
    GameObject* first = content->children()[0];
    EXPECT_EQ(Label(first, "Name"), "Anna");
    EXPECT_EQ(Label(first, "Score"), "1200");
    // Ranks shown to the player start at 1, while the children are counted from 0.
    EXPECT_EQ(Label(first, "Index"), "1");
    EXPECT_EQ(Label(content->children()[2], "Index"), "3");
    // Stripes alternate: the first row keeps another colour and the second, at position 1, takes
    // colorListLine.
    EXPECT_NE(first->GetComponent<Image>()->color, Modules::colorListLine);
    EXPECT_EQ(content->children()[1]->GetComponent<Image>()->color, Modules::colorListLine);
    EXPECT_FALSE(page->panelLoadingB->activeSelf());
    ASSERT_TRUE(page->panelTopCountry);
    EXPECT_EQ(Label(page->panelTopCountry->FindDeep("Content")->children()[0], "Name"), "Dora");
    ASSERT_TRUE(page->panelTopMultiplayer);
    // Rows whose picture is "Null" still take a place in the avatar list, which keeps it in step
    // with the rows.
    EXPECT_EQ(page->listAvatarWorld.size(), 3u);
}

TEST_F(PageAchievementTest, EachTabShowsExactlyOneList) {
    Open();
    struct Case {
        const char* button;
        const char* shown;
    };
    // World is opened a second time after Multiplayer, so a tab must come back as well as go away.
    const Case cases[] = {
        {"ButtonTopWorldClick", "Lists/World"},     {"ButtonTopMultiplayerClick", "Lists/Multiplayer"},
        {"ButtonTopWorldClick", "Lists/World"},     {"ButtonTopFacebookClick", "Lists/Friend"},
        {"ButtonTopCountryClick", "Lists/Country"},
    };
    for (const Case& c : cases) {
        // The handler is called by its name and without arguments.
        page->CallMethod(c.button, {});
        // All four lists are checked after each tap, so a tab that leaves its predecessor visible
        // fails.
        for (const char* tab : {"Lists/Friend", "Lists/Country", "Lists/World", "Lists/Multiplayer"})
            EXPECT_EQ(Shown(tab), std::string(tab) == c.shown)
                << "after the tab of " << c.shown << ": " << tab;
    }
}

TEST_F(PageAchievementTest, ARefusedPostStillBringsTheListsAndTheAcceptedRetryRefreshesThem) {
    Answer(kPost, "Error");
    Answer(kWorld, "Anna;Null;1200");
    Open();
    EXPECT_FALSE(page->statusPost);
    EXPECT_TRUE(page->panelTopWorld) << "the lists do not wait for an accepted post";
    Answer(kPost, "Done");
    // Counted after the first fetch, so only a further request for the world list, not the one
    // already made, satisfies the wait below.
    const std::size_t fetched = Forms(kWorld).size();
    ASSERT_TRUE(RunUntil([&] { return page->statusPost && Forms(kWorld).size() > fetched; },
                         3 * page->retryPostSeconds));
}

TEST_F(PageAchievementTest, ATabWithoutAListSaysWhyInEveryLanguageAndATapTriesAgain) {
    Answer(kWorld, "");                 // the server has no rows yet
    Answer(kCountry, "null");           // likewise
    Answer(kMultiplayer, "busy", 503);  // the server failed
    // The reasons are read from tables indexed by language, so each table needs a text for every
    // entry of listLangShort.
    for (std::size_t language = 0; language < AllLanguages::listLangShort.size(); ++language) {
        Modules::indexLanguage = static_cast<int>(language);
        Open();
        RunUntil([] { return false; }, 1.5);  // the loading label's dots would have moved on meanwhile
        // B belongs to the world list, C to the country list and D to the multiplayer list.
        for (GameObject* panel :
             {page->panelLoadingB.Get(), page->panelLoadingC.Get(), page->panelLoadingD.Get()}) {
            // Only the multiplayer script answers with 503. An answered request without rows reads
            // as "no scores", a failed one as "offline".
            const bool offline = panel == page->panelLoadingD.Get();
            const std::string& why =
                (offline ? AllLanguages::topOffline : AllLanguages::topNoScores)[language];
            const std::string where = AllLanguages::listLangShort[language] + " " + panel->name;
            EXPECT_FALSE(why.empty()) << where;
            EXPECT_TRUE(panel->activeSelf()) << where;
            EXPECT_EQ(Label(panel, "Text"), why) << where;
            // The panel doubles as the retry button, so it must accept taps once loading has
            // ended.
            EXPECT_TRUE(panel->GetComponent<Button>()->interactable) << where;
        }
    }

    Answer(kMultiplayer, "Eve;Null;3");
    const std::size_t asked = Forms(kMultiplayer).size();
    page->panelLoadingD->GetComponent<Button>()->onClick.Invoke();
    // Checked before any frame runs: the tap itself locks the button, which keeps a second tap
    // from starting another request, and changes the text.
    EXPECT_FALSE(page->panelLoadingD->GetComponent<Button>()->interactable) << "loading again";
    EXPECT_EQ(Label(page->panelLoadingD.Get(), "Text"), AllLanguages::topLoading[Modules::indexLanguage])
        << "and saying so at once";
    ASSERT_TRUE(RunUntil([&] { return bool(page->panelTopMultiplayer); }));
    // Exactly one more request: a tap reloads its list once.
    EXPECT_EQ(Forms(kMultiplayer).size(), asked + 1);
    EXPECT_FALSE(page->panelLoadingD->activeSelf());
}

TEST_F(PageAchievementTest, AServerSilentForTooLongShowsOfflineAndALateListIsStillShown) {
    Answer(kWorld, "Anna;Null;1200");
    // With the gate closed the server takes requests but holds its answers back.
    server.CloseGate();
    container->SetActive(true);
    page->CallStart();
    // Stops one second short of the limit; the 1.5 s that follow end half a second past it.
    RunUntil([] { return false; }, page->offlineAfterSeconds - 1);
    EXPECT_NE(Label(page->panelLoadingB.Get(), "Text"), AllLanguages::topOffline[0]) << "still loading";
    RunUntil([] { return false; }, 1.5);
    EXPECT_EQ(Label(page->panelLoadingB.Get(), "Text"), AllLanguages::topOffline[0]);
    // Giving up on screen does not give up the request: once the gate opens, the list replaces the
    // offline notice.
    server.OpenGate();
    ASSERT_TRUE(RunUntil([&] { return bool(page->panelTopWorld); }));
    EXPECT_FALSE(page->panelLoadingB->activeSelf());
}

TEST_F(PageAchievementTest, AListShownBeforeStaysWhenALaterReplyHasNoRows) {
    Answer(kWorld, "Anna;Null;1200");
    Open();
    ASSERT_TRUE(page->panelTopWorld);
    // Kept as a plain pointer, so the comparison below notices a panel that was rebuilt, not just
    // one that is gone.
    GameObject* shown = page->panelTopWorld.Get();
    // Covers both ways to get no rows: an empty reply that succeeded and a failed one.
    for (int status : {200, 503}) {
        Answer(kWorld, "", status);
        Open();
        EXPECT_EQ(page->panelTopWorld.Get(), shown) << status;
        EXPECT_FALSE(page->panelLoadingB->activeSelf()) << status;
    }
}

TEST_F(PageAchievementTest, TheListsAreAskedForAsSoonAsThePostIsAnsweredOrAtOnceWithoutADeviceIdentifier) {
    // The page is shown once; each round then calls CallStart again on the same page.
    container->SetActive(true);
    // "Null" stands for a device without an identifier, which posts nothing and so has no answer
    // to wait for.
    for (const char* id : {"Null", "device-1"}) {
        device->SetUniqueIdentifier(id);
        const std::size_t asked = Forms(kMultiplayer).size();
        page->CallStart();
        // In steps of 0.01 s: lists asked for a second after the post's answer would be far too late.
        EXPECT_TRUE(RunUntil([&] { return Forms(kMultiplayer).size() > asked; }, 0.6, 0.01)) << id;
    }
}

TEST_F(PageAchievementTest, PicturesShowTheirLowerLeftCornerOfAtMost128Pixels) {
    struct Case {
        int width, height;
        float shownWidth, shownHeight;
    };
    // A picture of 256 by 256 is cut to 128 by 128, while one of 100 by 80 is within the limit and
    // is neither cut nor stretched.
    for (const Case& c : {Case{256, 256, 128, 128}, Case{100, 80, 100, 80}}) {
        Texture picture(c.width, c.height);
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        {
            // The map is written directly because Answer cannot set a content type. The inner
            // scope must end before the next Answer call, which locks the same mutex; a std::mutex
            // may not be locked twice by one thread.
            std::lock_guard guard(lock);
            replies["/p.png"] = test::TestHttpResponse{200, std::string(png.begin(), png.end()), "image/png"};
        }
        Answer(kWorld, "Anna;" + server.Url("/p.png") + ";1200");
        Open();
        ASSERT_TRUE(page->panelTopWorld);
        auto* avatar = page->panelTopWorld->FindDeep("Avatar")->GetComponent<Image>();
        // The row appears before its picture, which is a download of its own.
        ASSERT_TRUE(RunUntil([avatar] { return avatar->picture != nullptr; }));
        EXPECT_EQ(avatar->picture->rect(), (Rect{0, 0, c.shownWidth, c.shownHeight}));
        EXPECT_EQ(avatar->picture->pivot(), (Vector2{0, 0}));
        ASSERT_EQ(page->listAvatarWorld.size(), 1u);
        // The stored texture keeps its full width, 256 in the first case; the cut applies to the
        // shown picture alone.
        EXPECT_EQ(page->listAvatarWorld[0]->width(), c.width);
    }
}

}  // namespace
}  // namespace vantrek
