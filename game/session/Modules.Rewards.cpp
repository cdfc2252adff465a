// Paying a reward, and the tokens and letters that a run collects towards a mission or challenge.

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

namespace {

// Adds within a cap; returns the amount asked for, which the reward pop-up shows.
int AddCapped(int& stock, int amount, int cap) {
    // A stock of 9 with a cap of 10 and an amount of 3 ends at 10, while the returned amount is
    // still 3.
    stock = std::min(stock + amount, cap);
    return amount;
}

}  // namespace

// Opens the pop-up, credits and saves the reward chosen by indexBonus, then fills in the icon and
// amount. The panel is optional: without one the reward is still paid.
void Modules::BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus) {
    GameObject* panel = panelBonus.Get();
    if (panel) {
        panel->SetActive(true);
        if (GameObject* caption = GetChildGameObject(panel, "Title")) {
            caption->SetActive(!title.empty());
            if (Text* text = caption->GetComponent<Text>()) text->text = title;
        }
    }
    int credited = valueBonus;
    switch (indexBonus) {
        case 0:
            // Coins are paid in whole hundreds with a minimum of 100: 260 becomes 300 and 40
            // becomes 100. The rounded figure is kept in credited so that the pop-up shows what
            // was really added.
            credited = Mathf::RoundToInt(std::max(valueBonus, 100) / 100.0) * 100;
            totalCoin += credited;
            SaveCoin();
            break;
        case 1:
            totalKey += valueBonus;
            SaveKey();
            break;
        case 2:
            AddCapped(totalSkis, valueBonus, maxHoverboard);
            SaveSkis();
            break;
        case 3:
            AddCapped(totalHeadStart, valueBonus, maxHeadstart);
            SaveHeadStart();
            // The buy buttons are rebuilt after the stock has changed, so they are created from
            // the new count.
            if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ReCreateButtonItemBuys();
            break;
        case 4:
            AddCapped(totalScoreBooster, valueBonus, maxScorebooster);
            SaveScoreBooster();
            if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ReCreateButtonItemBuys();
            break;
        default:
            return;
    }
    if (!panel) return;
    // The icon list comes from content and may be shorter than the set of rewards; the old sprite
    // then stays.
    if (GameObject* icon = GetChildGameObject(panel, "Icon");
        icon && indexBonus < static_cast<int>(listIconBonus.size()))
        if (auto* image = icon->GetComponent<Image>())
            image->SetSprite(listIconBonus[static_cast<size_t>(indexBonus)]);
    if (GameObject* amount = GetChildGameObject(panel, "Amount"))
        if (Text* text = amount->GetComponent<Text>()) text->text = "x" + std::to_string(credited);
}

// With three tokens required, the first two calls refresh and show the panel, and the third closes
// the mission and pays.
void Modules::TakeMissionToken() {
    runItemMissions += 1;
    if (runItemMissions != totalItemMissions) {
        if (GameObject* panel = panelMissions.Get(); panel && !dataMissionsUse.empty()) {
            UpdateValueMissions();
            panel->SetActive(true);
        }
        return;
    }
    newMissions = false;
    // The finished record is copied and saved before the active one is emptied, otherwise it would
    // be lost.
    dataMissionsOld = dataMissionsUse;
    SaveDataMissionsOld();
    dataMissionsUse = "";
    SaveDataMissions();
    if (GameObject* panel = panelMissions.Get()) panel->SetActive(false);
    BonusMissionsChallenge(indexBonusMissions, "", totalBonusMissions);
}

bool Modules::TakeChallengeLetter(const std::string& letter, int index) {
    // The index must equal the number of letters already held: after two letters only index 2
    // counts, so repeats and skipped letters are refused. The letter's text is not compared with
    // the required word.
    if (index != static_cast<int>(listTextColect.size())) return false;
    listTextColect.push_back(letter);
    if (listTextColect.size() < listTextRequire.size()) {
        UpdateValueChallenge();
        return true;
    }
    newChallenge = false;
    dataChallengeOld = dataChallengeUse;
    SaveDataChallengeOld();
    dataChallengeUse = "";
    SaveDataChallenge();
    if (GameObject* panel = panelChallenge.Get()) panel->SetActive(false);
    // Paid last, when the challenge is already closed and saved.
    BonusMissionsChallenge(indexBonusChallenge, "", totalBonusChallenge);
    return true;
}

}  // namespace vantrek
