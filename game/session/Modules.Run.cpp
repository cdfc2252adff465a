// The head-start gate and the end of a run without a continue. The pages that follow a run (high
// score, mystery boxes, achievements) are told by name, so they take over once they are built.

#include "game/session/Modules.h"

namespace vantrek {

void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    GameObject* buttons = containButtonBuy.Get();
    if (!buttons) return;
    for (GameObject* button : buttons->children()) {
        if (button->name != "headStart") continue;
        GameObject* lock = GetChildGameObject(button, "IconLock");
        if (!lock) continue;
        if (Component* image = lock->GetComponent("Image")) image->SetEnabled(!valueSet);
        for (GameObject* part : lock->children())
            part->SetActive(!valueSet);
    }
}

void Modules::CheckShowAds() {
    if (runTimeShowInterstitial < timeShowInterstitial - 1) {
        runTimeShowInterstitial += 1;
        return;
    }
    runTimeShowInterstitial = 0;
}

namespace {

void OpenPage(const Ref<GameObject>& page) {
    GameObject* next = page.Get();
    if (!next) return;
    next->SetActive(true);
    if (GameObject* main = Modules::containMainGame.Get()) main->SetActive(false);
    if (GameObject* camera = Modules::GetChildGameObject(next, "MainCamera"))
        camera->SendMessage("CallStart");
}

}  // namespace

void Modules::HandleGameOver() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    totalCoin += coinPlayer;
    SaveCoin();
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        OpenPage(containHighScore);
    } else if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        OpenPage(containOpenBox);
    } else {
        OpenPage(containAchievement);
    }
}

}  // namespace vantrek
