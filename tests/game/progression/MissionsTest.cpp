/*
 * Checks how missions and challenges travel from the score server through the offer dialogs into
 * Modules, and from there to the panels of a run. A dialog asks the server, tests whether the
 * reply is an offer, and either takes it into use, shows it for approval or shows an empty state.
 * Modules then splits the text in use into counters, which tokens and letters move. The server
 * replies in real time, so tests must let real time pass as well as game frames.
 */
#include "game/progression/MissionsController.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/web/WebClient.h"
#include "game/progression/ChallengeController.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"
#include "tests/support/TestHttpServer.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;

// Counting fields from 0, field 2 picks the item (2 is IconStar), field 3 is the number to
// collect, field 4 picks the bonus (0 is IconCoin) and field 5 is its amount.
constexpr const char* kMission = "17;daily;2;20;0;500";
// Field 2 is the word to collect, field 3 picks the bonus and field 4 is the range its amount is
// drawn from.
constexpr const char* kChallenge = "4;daily;RUN;1;10,20";

// A game whose score server answers the offer scripts with `missionReply` and `challengeReply`, and the
// mission and challenge dialogs with their labels.
class MissionsTest : public test::GameStateFixture {
  protected:
    MissionsTest() {
        world.AddSystem(std::make_unique<WebClient>(5s));
        // The server can be asked for its address here because members are initialised before the
        // constructor body runs.
        Modules::linkGetMissions = server.Url("/vantrek/GetMissions.php");
        Modules::linkGetChallenge = server.Url("/vantrek/GetChallenge.php");
        Modules::listMissions = {{"IconMagnetToken", {}}, {"IconShoe", {}}, {"IconStar", {}}};
        Modules::listIconBonus = {"IconCoin", "IconKey", "IconBoard", "IconHeadStart", "IconBooster"};
        missions = Dialog<MissionsController>("Missions");
        missions->iconRequire = world.CreateObject("Require", &missions->gameObject())->AddComponent<Image>();
        missions->numRequire = Label(missions, "NumRequire");
        missions->numResult = Label(missions, "NumResult");
        challenge = Dialog<ChallengeController>("Challenge");
        challenge->textValueText = Label(challenge, "Word");
    }

    // Wires what both dialogs have in common; the constructor adds the labels that belong to one
    // kind.
    template <class T>
    T* Dialog(const std::string& name) {
        GameObject* box = world.CreateObject(name);
        auto* dialog = box->AddComponent<T>();
        dialog->messageBox = box;
        dialog->parentContent = world.CreateObject("Content", box);
        dialog->textNoContent = Label(dialog, "NoContent");
        dialog->textApplyCancel = Label(dialog, "ApplyCancel");
        return dialog;
    }

    Ref<Text> Label(Component* dialog, const std::string& name) {
        return world.CreateObject(name, &dialog->gameObject())->AddComponent<Text>();
    }

    // Runs frames until the dialog's fetch has been answered and handled.
    void Fetch(OfferDialog* dialog, bool updateLanguages = false) {
        // The count is taken before the dialog opens, so a request that arrives at once is still
        // seen as new.
        const std::size_t asked = server.requests().size();
        dialog->StartShowMessage(updateLanguages);
        Settle(asked);
    }

    void Settle(std::size_t asked) {
        // Waits for one request more than `asked`, for at most 400 rounds of 5 ms sleep, about 2 s
        // or more. Running out is not reported here; it shows in the checks that follow.
        for (int i = 0; i < 400 && server.requests().size() <= asked; ++i) {
            world.Frame(0.05);
            std::this_thread::sleep_for(5ms);
        }
        // The request being recorded does not mean the reply has been handled, so 40 more frames,
        // at least 200 ms, give it time to come back.
        for (int i = 0; i < 40; ++i) {
            world.Frame(0.05);
            std::this_thread::sleep_for(5ms);
        }
    }

    bool EmptyStateShown(OfferDialog* dialog) { return dialog->textNoContent->gameObject().activeSelf(); }

    // Guards the replies and the status, which the server's handler reads while the test may be
    // changing them.
    std::mutex replyLock;
    std::string missionReply = kMission;
    std::string challengeReply = kChallenge;
    int status = 200;
    // Declared after the lock, the replies and the status on purpose of order: members are
    // destroyed in reverse, so the handler's data outlives the server. A target other than the
    // mission script gets the challenge reply.
    test::TestHttpServer server{[this](const test::TestHttpRequest& request) {
        std::lock_guard lock(replyLock);
        const bool mission = request.target == "/vantrek/GetMissions.php";
        return test::TestHttpResponse{status, mission ? missionReply : challengeReply};
    }};
    MissionsController* missions = nullptr;
    ChallengeController* challenge = nullptr;
};

TEST_F(MissionsTest, TheFirstOfferOfAStartIsFetchedAcceptedStoredAndShown) {
    Fetch(missions);
    // An assertion that stops the test, since back() on an empty list would be undefined.
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().back().FormFields(),
              (std::vector<std::pair<std::string, std::string>>{{"table", "MissionsKezo"}}));
    EXPECT_EQ(Modules::dataMissionsNew, kMission);
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
    // The first offer is taken into use without a click and uses up this flag; a later offer waits
    // for Apply.
    EXPECT_FALSE(Modules::autoGetMissions);
    EXPECT_EQ(Prefs::GetString("SaveDataMissions"), kMission);
    EXPECT_EQ(Modules::indexItemMissions, 2);
    EXPECT_EQ(Modules::totalItemMissions, 20);
    EXPECT_EQ(Modules::indexBonusMissions, 0);
    EXPECT_EQ(Modules::totalBonusMissions, 500);
    EXPECT_EQ(missions->iconRequire->sprite, "IconStar");
    EXPECT_EQ(missions->numRequire->text, "x20");
    EXPECT_EQ(missions->numResult->text, "x500");
    EXPECT_EQ(missions->textApplyCancel->text, "Cancel");
    EXPECT_FALSE(EmptyStateShown(missions));

    Fetch(challenge);
    EXPECT_EQ(server.requests().back().FormFields(),
              (std::vector<std::pair<std::string, std::string>>{{"table", "ChallengeKezo"}}));
    EXPECT_EQ(Modules::dataChallengeUse, kChallenge);
    // The word is split into single letters, the form in which a run collects them.
    EXPECT_EQ(Modules::listTextRequire, (TextList{"R", "U", "N"}));
    EXPECT_EQ(challenge->textValueText->text, "RUN");
}

TEST_F(MissionsTest, RepliesThatAreNotAnOfferLeaveTheEmptyStateWhoseApplyOnlyCloses) {
    struct Case {
        const char* name;
        std::string reply;
        int status;
    };
    // A mission needs exactly six fields, so five and seven are both refused. The last case sends
    // a valid mission with status 500, which shows that the status alone is enough to refuse it.
    const Case cases[] = {
        {"null", "null", 200},
        {"empty", "", 200},
        {"five fields", "1;2;3;4;5", 200},
        {"seven fields", "1;2;3;4;5;6;7", 200},
        {"server error", kMission, 500},
    };
    for (const Case& c : cases) {
        {
            // The lock ends with this block; if it were held during Fetch, the handler could not
            // reply.
            std::lock_guard lock(replyLock);
            missionReply = c.reply;
            status = c.status;
        }
        Fetch(missions);
        EXPECT_TRUE(EmptyStateShown(missions)) << c.name;
        EXPECT_EQ(Modules::dataMissionsUse, "") << c.name;
        // With no offer on show, the click must not put anything into use.
        missions->ButtonApplyCancelClick();
        EXPECT_EQ(Modules::dataMissionsUse, "") << c.name;
    }
    std::lock_guard lock(replyLock);
    // Six fields, one more than a challenge has. AcceptsOffer is called directly, so no request
    // waits on the lock held here.
    challengeReply = "1;2;RUN;1;10,20;extra";
    EXPECT_FALSE(challenge->AcceptsOffer(challengeReply));
}

TEST_F(MissionsTest, TheMissionJustCompletedIsNotOfferedAgainTheSameDayButIsOnANewDay) {
    Modules::dataMissionsOld = kMission;
    // The offer equals the completed mission and no new day has begun, so it is refused; setting
    // the flag below makes the same text acceptable.
    Modules::newMissions = false;
    Fetch(missions);
    EXPECT_TRUE(EmptyStateShown(missions));
    EXPECT_EQ(Modules::dataMissionsUse, "");

    Modules::newMissions = true;
    Fetch(missions);
    EXPECT_FALSE(EmptyStateShown(missions));
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
}

TEST_F(MissionsTest, CancelDropsTheMissionAndTheNextOfferWaitsForApply) {
    Fetch(missions);
    ASSERT_EQ(Modules::dataMissionsUse, kMission);
    // The click below sends the next request itself, so the count has to be read before it.
    const std::size_t asked = server.requests().size();
    missions->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Prefs::GetString("SaveDataMissions"), "");
    Settle(asked);
    EXPECT_FALSE(EmptyStateShown(missions));
    // The same mission comes back but is only shown; it enters use with the second click.
    EXPECT_EQ(missions->textApplyCancel->text, "Apply");
    EXPECT_EQ(Modules::dataMissionsUse, "");

    missions->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
    EXPECT_EQ(missions->textApplyCancel->text, "Cancel");
}

TEST_F(MissionsTest, AnActiveMissionIsShownWithoutAskingAndItsProgressStartsAgainAtEveryReset) {
    Modules::dataMissionsUse = kMission;
    // Progress left from before, which opening the dialog must set back to 0.
    Modules::runItemMissions = 12;
    missions->StartShowMessage(true);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(Modules::autoGetMissions);
    EXPECT_EQ(Modules::runItemMissions, 0);
    EXPECT_EQ(missions->numRequire->text, "x20");
    EXPECT_EQ(missions->textApplyCancel->text, "Cancel");
}

TEST_F(MissionsTest, AChallengeRewardIsDrawnFromItsRangeWithTheUpperEndLeftOut) {
    Modules::dataChallengeUse = "4;daily;RUN;1;10,20";
    std::set<int> drawn;
    // With ten possible values, 400 draws make a missing one very unlikely if they are even. The
    // set is sorted, so its ends are the smallest and largest draw, and size 10 between 10 and 19
    // leaves no gap.
    for (int i = 0; i < 400; ++i) {
        Modules::ResetChallenge();
        drawn.insert(Modules::totalBonusChallenge);
    }
    EXPECT_EQ(*drawn.begin(), 10);
    EXPECT_EQ(*drawn.rbegin(), 19);
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_EQ(Modules::indexBonusChallenge, 1);
}

TEST_F(MissionsTest, TheHeadUpPanelsShowProgressAndTheCollectedLetters) {
    GameObject* panel = world.CreateObject("PanelMissions");
    world.CreateObject("IconMissions", panel)->AddComponent<Image>();
    // The label sits inside an object of the same name, so finding the outer one is not enough to
    // reach the text.
    GameObject* outer = world.CreateObject("TextMissions", panel);
    Text* progress = world.CreateObject("TextMissions", outer)->AddComponent<Text>();
    Modules::panelMissions = panel;
    Modules::dataMissionsUse = kMission;
    Modules::ResetMissions();
    Modules::runItemMissions = 3;
    Modules::UpdateValueMissions();
    EXPECT_EQ(progress->text, "3/20");
    EXPECT_EQ(Modules::GetChildGameObject(panel, "IconMissions")->GetComponent<Image>()->sprite, "IconStar");

    GameObject* letters = world.CreateObject("PanelChallenge");
    GameObject* content = world.CreateObject("Content", letters);
    // The content starts with a single letter object, and the update must turn it into one per
    // letter of the word.
    world.CreateObject("Text", content)->AddComponent<Text>();
    Modules::panelChallenge = letters;
    Modules::listTextRequire = {"R", "U", "N"};
    Modules::listTextColect = {"R"};
    Modules::UpdateValueChallenge();
    world.Frame(0);
    Modules::listTextColect = {"R", "U"};
    Modules::UpdateValueChallenge();
    world.Frame(0);
    // Still three after two updates, so the second replaced the letters of the first instead of
    // adding to them.
    ASSERT_EQ(content->children().size(), 3u);
    std::string word;
    std::vector<bool> yellow;
    for (GameObject* child : content->children()) {
        const Text* letter = child->GetComponent<Text>();
        word += letter->text;
        // The red channel alone tells a collected letter from one still to come.
        yellow.push_back(letter->color.r == 1);
    }
    EXPECT_EQ(word, "RUN");
    EXPECT_EQ(yellow, (std::vector<bool>{true, true, false}));
}

// The panels follow what a run collects: every token moves the count; a letter counts only in its turn;
// the mission done pays once, shows its reward and leaves the panel.
TEST_F(MissionsTest, TokensAndLettersOfARunMoveThePanelsAndTheMissionDonePaysOnce) {
    GameObject* panel = world.CreateObject("PanelMissions");
    world.CreateObject("IconMissions", panel)->AddComponent<Image>();
    Text* progress =
        world.CreateObject("TextMissions", world.CreateObject("TextMissions", panel))->AddComponent<Text>();
    GameObject* letters = world.CreateObject("PanelChallenge");
    GameObject* content = world.CreateObject("Content", letters);
    world.CreateObject("Text", content)->AddComponent<Text>();
    GameObject* popup = world.CreateObject("PanelBonus");
    // Hidden at first, so finding it active later proves that the payment opened it.
    popup->SetActive(false);
    world.CreateObject("Icon", popup)->AddComponent<Image>();
    Text* amount = world.CreateObject("Amount", popup)->AddComponent<Text>();
    Modules::panelMissions = panel;
    Modules::panelChallenge = letters;
    Modules::panelBonus = popup;
    Modules::dataMissionsUse = "17;daily;2;3;0;450";
    Modules::dataChallengeUse = kChallenge;
    // The resets turn the two texts into counters; they must come after the texts are set and
    // before anything is collected.
    Modules::ResetMissions();
    Modules::ResetChallenge();

    Modules::TakeMissionToken();
    Modules::TakeMissionToken();
    EXPECT_EQ(progress->text, "2/3");
    EXPECT_TRUE(panel->activeSelf());

    EXPECT_FALSE(Modules::TakeChallengeLetter("U", 1)) << "U before R counts nothing";
    // The second argument is the letter's place in the word, so R at 0 has to come before U at 1.
    EXPECT_TRUE(Modules::TakeChallengeLetter("R", 0));
    world.Frame(0);
    ASSERT_EQ(content->children().size(), 3u);
    EXPECT_EQ(content->children()[0]->GetComponent<Text>()->color.r, 1) << "R is lit";
    EXPECT_NE(content->children()[1]->GetComponent<Text>()->color.r, 1);

    Modules::TakeMissionToken();
    // 450 is 4.5 hundreds, and a half goes to the even side, so 4 hundreds are paid.
    EXPECT_EQ(Modules::totalCoin, 400) << "450 coins pay to the nearest hundred";
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(Modules::GetChildGameObject(popup, "Icon")->GetComponent<Image>()->sprite, "IconCoin");
    EXPECT_EQ(amount->text, "x400");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Modules::dataMissionsUse, "");
    // The mission text was cleared on completion, so a further token finds nothing to pay for.
    Modules::TakeMissionToken();
    EXPECT_EQ(Modules::totalCoin, 400) << "a finished mission pays once";
}

}  // namespace
}  // namespace vantrek
